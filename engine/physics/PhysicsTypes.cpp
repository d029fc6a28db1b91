/*
 * Makes the three collider shapes and the motor known to TypeRegistry; the base Collider gets no
 * entry of its own.
 */
#include "engine/physics/PhysicsTypes.h"

#include "platform/CharacterMotor.h"
#include "platform/Physics.h"
#include "platform/TypeRegistry.h"

void engine::RegisterPhysicsTypes() {
    TypeRegistry::Component<BoxCollider>("BoxCollider");
    TypeRegistry::Component<SphereCollider>("SphereCollider");
    TypeRegistry::Component<CapsuleCollider>("CapsuleCollider");
    TypeRegistry::Component<CharacterMotor>("CharacterMotor");
}
