/*
 * Adds each speed upgrade to the drone's move speed, its one visited field.
 */
#include "game/framework/records/SAIMovementSettings.h"

#include "platform/Fields.h"

void SAIMovementSettings::UpdateAISpeed(float speedIncrease) {
    moveSpeed += speedIncrease;
}

void SAIMovementSettings::Fields(FieldVisitor& v) {
    v.Field("MoveSpeed", moveSpeed);
}
