/*
 * Names the two unloading times for a field visitor, which works on the members directly.
 */
#include "game/framework/records/SItemCollectAreaSettings.h"

#include "platform/Fields.h"

void SItemCollectAreaSettings::Fields(FieldVisitor& v) {
    v.Field("ItemAddInterval", itemAddInterval);
    v.Field("ItemTruckWaitDuration", itemTruckWaitDuration);
}
