/*
 * Hands the duration, power and ease of the snap jump to a field visitor.
 */
#include "game/framework/records/SCollectObjectSnapSettings.h"

#include "platform/Fields.h"

void SCollectObjectSnapSettings::Fields(FieldVisitor& v) {
    v.Field("ObjectSnapDuration", objectSnapDuration);
    v.Field("ObjectSnapJumpPower", objectSnapJumpPower);
    v.Field("ObjectSnapEase", objectSnapEase);
}
