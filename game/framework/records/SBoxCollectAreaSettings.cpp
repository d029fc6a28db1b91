/*
 * Hands the box template to a field visitor under its authored name.
 */
#include "game/framework/records/SBoxCollectAreaSettings.h"

#include "platform/Fields.h"

void SBoxCollectAreaSettings::Fields(FieldVisitor& v) {
    v.Field("BoxTemplate", boxTemplate);
}
