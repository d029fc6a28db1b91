// The platform's colliders: their authored fields, their world boxes and their membership in
// the physics step.

#include "platform/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/WorldShape.h"
#include "platform/Fields.h"

void Collider::Fields(FieldVisitor& visitor) {
    visitor.Field("isTrigger", isTrigger);
    visitor.Field("walkable", walkable);
}

void Collider::Enabled() {
    // Without a physics system nothing happens here; a PhysicsSystem created later picks up the
    // enabled colliders in its constructor.
    if (auto* physics = engine::TryCurrentService<engine::PhysicsSystem>()) physics->Add(*this);
}

void Collider::Disabled() {
    if (auto* physics = engine::TryCurrentService<engine::PhysicsSystem>()) physics->Remove(*this);
}

Bounds BoxCollider::WorldBounds() const {
    // Computed afresh from the collider on each call, so it does not depend on the collider having
    // joined the step or on the bounds kept in its PhysicsBody.
    return engine::BoundsOf(engine::ShapeOf(*this));
}

void BoxCollider::Fields(FieldVisitor& visitor) {
    // The shared fields are visited first, so isTrigger and walkable come before the shape's own.
    Collider::Fields(visitor);
    visitor.Field("center", center);
    visitor.Field("size", size);
}

Bounds SphereCollider::WorldBounds() const {
    return engine::BoundsOf(engine::ShapeOf(*this));
}

void SphereCollider::Fields(FieldVisitor& visitor) {
    Collider::Fields(visitor);
    visitor.Field("center", center);
    visitor.Field("radius", radius);
}

Bounds CapsuleCollider::WorldBounds() const {
    return engine::BoundsOf(engine::ShapeOf(*this));
}

void CapsuleCollider::Fields(FieldVisitor& visitor) {
    Collider::Fields(visitor);
    visitor.Field("center", center);
    visitor.Field("radius", radius);
    visitor.Field("height", height);
}
