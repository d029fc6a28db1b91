/*
 * Adds truck upgrades to the item count by plain addition, with no cap, and names the count,
 * timings, eases and colors for a field visitor.
 */
#include "game/framework/records/STruckSettings.h"

#include "platform/Fields.h"

void STruckSettings::IncreaseItemCount(int itemIncrease) {
    itemCount += itemIncrease;
}

void STruckSettings::Fields(FieldVisitor& v) {
    v.Field("ItemCount", itemCount);
    v.Field("MoveDuration", moveDuration);
    v.Field("WaitDuration", waitDuration);
    v.Field("ComingEase", comingEase);
    v.Field("LeavingEase", leavingEase);
    v.Field("TruckColors", truckColors);
}
