#pragma once
// A place on the floor of a level where carried objects change hands. The node carries a
// trigger volume: the character walking in starts the area's routine (HandleTriggerEnter),
// walking out stops it. Drones use the same areas through plain calls and are spread over
// the areas of a kind by their AICount.

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneNode.h"

class PlayerStackOrderer;
class SPlayerStackSettings;

class Area : public Component {
public:
    // Where drones steer to when they use this area.
    Ref<SceneNode> aiPoint;

    SceneNode* GetAIPoint() const { return aiPoint.Get(); }
    // Drones the registry of this area has assigned to it since its last reset.
    int AICount() const { return _aiCount; }
    void IncreaseAICount() { ++_aiCount; }
    void ResetAICount() { _aiCount = 0; }
    // True from the character's entry to its exit.
    bool IsPlayerIn() const { return _isPlayerIn; }

    void Fields(FieldVisitor& visitor) override;
    void TriggerEntered(Collider& other) override;
    void TriggerExited(Collider& other) override;

protected:
    // The routine that runs while the character stands in the area.
    virtual Routine HandleTriggerEnter(Collider& other) = 0;

    // The character's stack, taken at its first entry and kept for the life of the area.
    PlayerStackOrderer* PlayerStackOrdererInstance() const;
    // The stack's runtime record, taken at the same moment. A level reset replaces that record,
    // so a captured record that has gone is taken from the stack again; none before the first
    // reset has loaded one.
    const SPlayerStackSettings* PlayerStackSettings();

private:
    Ref<PlayerStackOrderer> _playerStackOrderer;
    Ref<const SPlayerStackSettings> _playerStackSettings;
    RoutineHandle _triggerHandle;
    bool _isPlayerIn = false;
    int _aiCount = 0;
};
