#pragma once
// One collider taking part in the physics step, as the step keeps it: a slot that lives from
// the collider's Enabled to its Disabled. The slot's serial changes whenever it is taken or
// freed, so anything that remembers a slot can tell that its collider left meanwhile.

#include <cstdint>

#include "engine/physics/WorldShape.h"
#include "platform/Physics.h"

namespace engine {

struct PhysicsBody {
    Collider* collider = nullptr;  // nullptr: a free slot
    std::uint32_t serial = 0;
    ShapeKind kind = ShapeKind::Box;
    bool measured = false;  // whether shape and bounds belong to inputs
    bool gridded = false;   // whether the broadphase holds it as a trigger
    bool moved = false;     // whether Measure found a change in this step
    std::uint8_t role = 0;  // isTrigger and walkable as last measured
    ShapeInputs inputs{};
    WorldShape shape;
    Bounds bounds;

    // Brings shape and bounds up to date, noting in `moved` when they changed; a collider
    // that turned into a trigger, or into a floor, counts as moved too.
    void Measure() {
        auto nowRole =
            static_cast<std::uint8_t>((collider->isTrigger ? 2 : 0) | (collider->walkable ? 1 : 0));
        ShapeInputs now = InputsOf(*collider, kind);
        if (measured && now == inputs && nowRole == role) return;
        role = nowRole;
        inputs = now;
        shape = ShapeFrom(now, kind);
        bounds = BoundsOf(shape);
        measured = moved = true;
    }
};

}  // namespace engine
