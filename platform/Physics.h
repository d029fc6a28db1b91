#pragma once
// Colliders and trigger volumes. Shapes are given in the local space of their node and follow
// it. A trigger (isTrigger) blocks nothing and reports TriggerEntered/TriggerExited to the
// components of its node; a solid collider blocks the character motor; a walkable solid is
// floor that the motor and the navigation stand on.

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
};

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

// Upright capsule (along the node's local Y).
class CapsuleCollider : public Collider {
public:
    Vec3 center{};
    float radius = 0.5f;
    float height = 2.0f;
    Bounds WorldBounds() const override;
    void Fields(FieldVisitor& visitor) override;
};
