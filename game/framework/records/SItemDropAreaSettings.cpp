/*
 * Gives a field visitor the interval between feeds and the duration, power and ease of each jump.
 */
#include "game/framework/records/SItemDropAreaSettings.h"

#include "platform/Fields.h"

void SItemDropAreaSettings::Fields(FieldVisitor& v) {
    v.Field("ToMachineInterval", toMachineInterval);
    v.Field("ToMachineDuration", toMachineDuration);
    v.Field("ToMachineJumpPower", toMachineJumpPower);
    v.Field("ToMachineEase", toMachineEase);
}
