/*
 * Hands an increase read from content to the item truck handler's settings; the base class's
 * fields are visited first.
 */
#include "economy/upgrades/STruckUpgrade.h"

#include "machines/trucks/ItemTruckHandler.h"

void STruckUpgrade::ApplyUpgrade() const {
    ItemTruckHandler::Instance().ItemTruckSettingsInstance().IncreaseItemCount(itemCountIncrease);
}

void STruckUpgrade::Fields(FieldVisitor& visitor) {
    SUpgradeObject::Fields(visitor);
    visitor.Field("itemCountIncrease", itemCountIncrease);
}
