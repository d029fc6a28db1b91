/*
 * Applies machine upgrades to the conveyor speed and move duration, and exposes the record's
 * fields.
 */
#include "game/framework/records/SPackageMachineSettings.h"

#include <charconv>
#include <string>

#include "platform/Fields.h"
#include "platform/Log.h"

namespace {
// Gives the shortest text that reads back as the same float, such as 0.1; to_chars writes no
// terminator, so the end pointer bounds the string.
std::string Shortest(float value) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return {text, end};
}
}  // namespace

void SPackageMachineSettings::IncreaseMoveSpeed(float moveDurationDecreaseAmount, float rollSpeedIncrease) {
    // Added before the divisor is checked, so a rejected divisor still leaves the conveyor faster.
    rollSpeed += rollSpeedIncrease;
    // Dividing by zero or a negative number would stall the machine or run its tweens backwards.
    if (!(moveDurationDecreaseAmount > 0)) {
        // A NaN divisor lands here too, because the negated comparison holds for it.
        Log::Error("SPackageMachineSettings \"" + Name() + "\": IncreaseMoveSpeed divisor " +
                   Shortest(moveDurationDecreaseAmount) + " is not positive; MoveDuration stays " +
                   Shortest(moveDuration));
        return;
    }
    // Upgrades compound: a duration of 3 divided by 2 twice becomes 0.75.
    moveDuration /= moveDurationDecreaseAmount;
}

void SPackageMachineSettings::Fields(FieldVisitor& v) {
    v.Field("RollSpeed", rollSpeed);
    v.Field("MoveDuration", moveDuration);
    v.Field("MoveEase", moveEase);
    v.Field("MaxBoxCount", maxBoxCount);
    v.Field("BoxTemplate", boxTemplate);
    v.Field("BoxingHeight", boxingHeight);
    v.Field("BoxingDuration", boxingDuration);
    v.Field("BoxingEase", boxingEase);
}
