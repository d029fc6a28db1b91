// Content places the colliders and the motor by their class names.

#include "engine/physics/PhysicsTypes.h"
#include "platform/CharacterMotor.h"
#include "platform/Physics.h"
#include "tests/support/ContentNames.h"

namespace {

TEST(PhysicsContentNames, EachNamePlacesItsClass) {
    engine::RegisterPhysicsTypes();
    ExpectEachNamePlacesItsClass({Named<BoxCollider>("BoxCollider"), Named<SphereCollider>("SphereCollider"),
                                  Named<CapsuleCollider>("CapsuleCollider"),
                                  Named<CharacterMotor>("CharacterMotor")});
}

}  // namespace
