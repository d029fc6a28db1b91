#pragma once
// The physics step of one world, at the fixed 0.02 s of scaled time: the character motors
// move first, then the overlaps of trigger volumes with solid colliders are found (spatial
// hash, then exact shape tests) and compared with the previous step's, and the entries and
// exits are delivered as TriggerEntered/TriggerExited.
//
// Colliders and motors join while they are enabled on an active node (their Enabled and
// Disabled moments call in); a world without this system simply has no physics.

#include <cstdint>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/OverlapTracker.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/SpatialHash.h"
#include "platform/CharacterMotor.h"
#include "platform/Physics.h"
#include "platform/Ref.h"

namespace engine {

class PhysicsSystem final : public WorldSystem {
public:
    // [m, Limit: > 0] `cellSize`: the broadphase cell, about the size of a typical trigger.
    explicit PhysicsSystem(float cellSize = 2.0f);
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    void PhysicsStep(float fixedDeltaTime) override;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(CharacterMotor& motor);
    void Remove(CharacterMotor& motor);

    // Trigger pairs overlapping since the last step.
    std::size_t OverlapCount() const { return _overlaps.PairCount(); }

private:
    void MoveMotors(float deltaTime);
    // Measures every body, rebuilds the grid when a trigger moved, joined or left, and lists
    // the pairs of this step.
    void FindOverlaps();
    void Deliver();
    // Calls every live component of `node` with `other`, re-checking all three before each call.
    void Notify(SceneNode& node, const Ref<Collider>& other, bool entered);
    bool StillJoined(std::uint32_t slot, std::uint32_t serial) const;
    // The collider's entry in _bodyOfObject.
    std::int32_t& BodySlotOf(const Collider& collider);

    std::vector<PhysicsBody> _bodies;
    std::vector<std::int32_t> _bodyOfObject;  // by object index: the collider's body, or -1
    std::vector<std::uint32_t> _freeSlots;
    std::vector<std::uint32_t> _solids;    // this step's solid bodies, for the motors
    std::vector<std::uint32_t> _visitors;  // this step's solids that are not floors
    bool _gridStale = true;
    std::vector<CharacterMotor*> _motors;  // in the order they joined
    std::vector<SceneNode*> _motorNodes;
    CharacterMover _mover;
    SpatialHash _grid;
    OverlapTracker _overlaps;
    std::vector<std::uint32_t> _candidates;
    std::vector<TriggerEvent> _events;
    std::vector<Ref<Component>> _recipients;
};

}  // namespace engine
