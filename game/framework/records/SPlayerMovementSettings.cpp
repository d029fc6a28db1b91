/*
 * Raises the player's speed up to a fixed cap.
 */
#include "game/framework/records/SPlayerMovementSettings.h"

#include <algorithm>

#include "platform/Fields.h"

void SPlayerMovementSettings::IncreasePlayerSpeed(float speedIncrease) {
    // From 1.6, an increase of 0.3 gives 1.7, not 1.9.
    moveSpeed = std::min(MaxUpgradedMoveSpeed, moveSpeed + speedIncrease);
}

void SPlayerMovementSettings::Fields(FieldVisitor& v) {
    v.Field("MoveSpeed", moveSpeed);
    v.Field("RotationSpeed", rotationSpeed);
}
