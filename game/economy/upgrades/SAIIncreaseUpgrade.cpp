/*
 * Asks AIManager for one more drone of each chosen kind on every call, so UpgradeZone::Started
 * applies each bought upgrade just once.
 */
#include "game/economy/upgrades/SAIIncreaseUpgrade.h"

#include "game/drones/fleet/AIManager.h"

void SAIIncreaseUpgrade::ApplyUpgrade() const {
    if (upgradeBoxDrone) AIManager::Instance().AddBoxDrone();
    if (upgradeItemDrone) AIManager::Instance().AddItemDrone();
}

void SAIIncreaseUpgrade::Fields(FieldVisitor& visitor) {
    SUpgradeObject::Fields(visitor);
    visitor.Field("upgradeBoxDrone", upgradeBoxDrone);
    visitor.Field("upgradeItemDrone", upgradeItemDrone);
}
