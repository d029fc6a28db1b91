#pragma once
// A drone's carried stack: objects sit in fixed slots on the drone's body, bottom first.
// Collect areas put objects on it one at a time with a jump in the drone's space (so they
// keep up with the walking drone), drop areas take them off top first and fly them to their
// place with a jump. The subclasses only say which live record of the drone manager applies.
//
// The drone's two current areas and the routines that fill and empty the stack at them are
// the drone's behaviour: they are declared here, beside the stack they work on, and defined
// in drones/behaviour/, which knows the areas.

#include <vector>

#include "game/framework/records/SAIStackSettings.h"
#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneNode.h"
#include "platform/Signal.h"

class CollectArea;
class DropArea;

class AIStackOrderer : public Component {
public:
    // Slot k holds the k-th carried object; only their local positions are used, as positions
    // in the drone node's space. Content gives at least as many as the highest stack limit
    // upgrades can reach; beyond the last slot the spacing of the last two carries on.
    std::vector<Ref<SceneNode>> stackPositions;

    // The kind's live stack record, cached until the next OnAIUpgrade; nullptr while the drone
    // manager has none (from a level win to the next level reset).
    virtual SAIStackSettings* GetAIStackSettings() = 0;

    // Puts one object on top: it leaves its tweens and its parent behind and jumps into its slot.
    void AddStack(SceneNode& newStack);
    // Takes the top object off and returns it; nullptr when nothing is carried.
    SceneNode* GetDropStack();
    // Flies `dropTransform` onto `targetTransform` (reparented under it first); ends when the
    // jump has landed.
    Routine DropLastStackRoutine(SceneNode& targetTransform, SceneNode& dropTransform);
    // The number of objects carried.
    int StackCount() const { return static_cast<int>(_stackList.size()); }

    void OnAIUpgrade();

    // --- the drone's behaviour (drones/behaviour/)
    void SetCollectArea(CollectArea* collectArea);
    void SetDropArea(DropArea* dropArea);
    // Ends once the stack holds StackLimit objects, taking one per StackCollectInterval while
    // the collect area has any; the limit and the area are read again before every attempt.
    Routine GetStacksRoutine();
    // Starts one drop for each object carried at its start, one per StackDropInterval while
    // the drop area takes drops, and ends without waiting for the flights.
    Routine DropStacksRoutine();

    void Fields(FieldVisitor& visitor) override;
    void Started() override;
    void Disabled() override;

protected:
    Ref<SAIStackSettings> AIStackSettings;

private:
    // Where slot k sits in the drone's space; past the last slot, the spacing of the last
    // two slots carries on (reported once, since content should give enough slots).
    Vec3 SlotPosition(int k);

    Ref<CollectArea> _collectArea;
    Ref<DropArea> _dropArea;
    std::vector<Ref<SceneNode>> _stackList;
    bool _reportedMissingSlots = false;
    SignalConnections<1> _upgradeConnection;
};
