/*
 * Holds one character's tuning and its latest inputs, and keeps the motor listed with the physics
 * service while it is enabled. The mover then reads both in its step to turn and move the node.
 */
#include "platform/CharacterMotor.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "platform/Fields.h"
#include "platform/SceneNode.h"

namespace {

// Works per component: (NaN, 0, 1) becomes (0, 0, 1), so one bad number does not discard the rest.
Vec3 FiniteOrZero(Vec3 v) {
    auto f = [](float x) { return std::isfinite(x) ? x : 0.0f; };
    return {f(v.x), f(v.y), f(v.z)};
}

}  // namespace

// Move and look inputs are left out, so a copy does not take over the original's motion.
CharacterMotor::CharacterMotor(const CharacterMotor& other)
    : Component(other),
      maxSpeed(other.maxSpeed),
      turnSpeed(other.turnSpeed),
      radius(other.radius),
      height(other.height) {}

void CharacterMotor::SetInputs(Vec3 move, Vec3 look) {
    _move = FiniteOrZero(move);
    _look = FiniteOrZero(look);
}

// Drops the tilt: (0.6, 0.8, 0) gives (1, 0, 0).
Vec3 CharacterMotor::Forward() const {
    Vec3 f = Node().Forward();
    Vec3 flat = Vec3{f.x, 0, f.z}.Normalized();
    // A node tipped to look straight up or down still faces somewhere.
    return flat == Vec3{} ? Vec3::Forward() : flat;
}

void CharacterMotor::Fields(FieldVisitor& visitor) {
    visitor.Field("maxSpeed", maxSpeed);
    visitor.Field("turnSpeed", turnSpeed);
    visitor.Field("radius", radius);
    visitor.Field("height", height);
}

void CharacterMotor::Enabled() {
    if (auto* physics = engine::TryCurrentService<engine::PhysicsSystem>()) physics->Add(*this);
}

void CharacterMotor::Disabled() {
    if (auto* physics = engine::TryCurrentService<engine::PhysicsSystem>()) physics->Remove(*this);
}
