#pragma once
// Colliders and trigger volumes. Shapes are given in the local space of their node and follow
// it. A trigger (isTrigger) blocks nothing and reports TriggerEntered/TriggerExited to the
// components of its node; a solid collider blocks the character motor; a walkable solid is
// floor that the motor and the navigation stand on.
//
// Which pairs report, at each physics step (0.02 s of scaled time):
//   - a trigger and a solid collider that is not walkable, on different nodes: both nodes are
//     told, the trigger's node first. The player's body is such a solid.
//   - two triggers never report each other (a money note lying in a zone is not the player),
//     and a trigger never reports the floor it stands on.
// A collider takes part while it is enabled on a node that is active in the hierarchy.
// Disabling it or deactivating its node ends its overlaps without TriggerExited, and
// enabling it again reports fresh entries at the next step; a destroyed collider reports
// no exit either.

#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"

struct Bounds {
    Vec3 min;
    Vec3 max;
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
};

class Collider : public Component {
public:
    bool isTrigger = false;
    bool walkable = false;

    // The world-space box around the shape.
    virtual Bounds WorldBounds() const = 0;
    void Fields(FieldVisitor& visitor) override;

    // Joining and leaving the physics step; engine moments, final so no shape forgets them.
    void Enabled() final;
    void Disabled() final;
};

// The game's word for a collider used as a trigger (isTrigger set): enable or disable it to
// start or stop its reports.
using TriggerVolume = Collider;

class BoxCollider : public Collider {
public:
    Vec3 center{};
    Vec3 size{1, 1, 1};
    Bounds WorldBounds() const override;
    void Fields(FieldVisitor& visitor) override;
};

class SphereCollider : public Collider {
public:
    Vec3 center{};
    float radius = 0.5f;
    Bounds WorldBounds() const override;
    void Fields(FieldVisitor& visitor) override;
};

// Upright capsule (along the node's local Y); `height` includes both rounded ends.
class CapsuleCollider : public Collider {
public:
    Vec3 center{};
    float radius = 0.5f;
    float height = 2.0f;
    Bounds WorldBounds() const override;
    void Fields(FieldVisitor& visitor) override;
};
