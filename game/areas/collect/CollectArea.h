#pragma once
// An area that holds carried objects in a fixed set of slot nodes and hands them out one at a
// time. A slot is full when it has one child, empty when it has none. Objects go into the
// lowest empty slot and leave from the highest full one; an object counts as in its slot from
// the moment it is parented there, also while its snap jump is still flying it in.

#include <vector>

#include "game/areas/collect/Area.h"
#include "platform/Fields.h"

class AIStackOrderer;
class SCollectObjectSnapSettings;

class CollectArea : public Area {
public:
    std::vector<Ref<SceneNode>> collectObjectPositions;
    AssetRef<SCollectObjectSnapSettings> collectObjectSettings;

    // Full slots.
    int GetObjectCount() const { return FullAreaCount(); }
    // Whether any slot is full: what a waiting drone asks each frame, without counting them all.
    bool HasObject() const;
    // Empty slots.
    int GetFreeSlotCount() const { return EmptyAreaCount(); }
    // Hands the object of the highest full slot to a drone and returns at once; the drone
    // paces its calls and keeps to its own limit.
    void CollectStackToAIRoutine(AIStackOrderer& aiStackOrderer);
    // Into the lowest empty slot without animation. With every slot full the object stays
    // outside the area, under the running level's node so it goes with the level.
    void AddCollectObject(SceneNode& collectObject);
    // Flies the object into the lowest empty slot; with every slot full it is destroyed.
    void AddCollectObjectEase(SceneNode& collectObject);

    void Fields(FieldVisitor& visitor) override;
    void Started() override;

protected:
    // The area's refill work, started anew after every pick-up.
    virtual Routine OnCollectAreaUpdate() = 0;
    // Called with an object about to be handed out, while it is still in its slot.
    virtual void PrepareForCarrying(SceneNode& object) { (void)object; }

    Routine HandleTriggerEnter(Collider& other) override;
    int FullAreaCount() const;
    int EmptyAreaCount() const;

private:
    int GetLastObjectIndex() const;
    int GetFirstEmptyIndex() const;
};
