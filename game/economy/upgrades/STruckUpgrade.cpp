/*
 * Raises the item count in the truck handler's live settings, reached by reference and so without
 * a null check, then saves.
 */
#include "game/economy/upgrades/STruckUpgrade.h"

#include "game/machines/trucks/ItemTruckHandler.h"

void STruckUpgrade::ApplyUpgrade() const {
    ItemTruckHandler& trucks = ItemTruckHandler::Instance();
    trucks.ItemTruckSettingsInstance().IncreaseItemCount(itemCountIncrease);
    trucks.SaveNow();
}

void STruckUpgrade::Fields(FieldVisitor& visitor) {
    SUpgradeObject::Fields(visitor);
    visitor.Field("itemCountIncrease", itemCountIncrease);
}
