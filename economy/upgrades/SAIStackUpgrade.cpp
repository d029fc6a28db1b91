/*
 * Hands the drones' live stack records to the shared helper and then has AIManager save.
 */
#include "economy/upgrades/SAIStackUpgrade.h"

#include "drones/AIManager.h"
#include "economy/upgrades/DroneRecordUpgrade.h"

void SAIStackUpgrade::ApplyUpgrade() const {
    AIManager& drones = AIManager::Instance();
    // With only upgradeItemDrone set and aiStackIncrease at 2, the item record gets
    // UpdateAIStack(2) and the box record is left alone.
    ApplyDroneRecordUpgrade("SAIStackUpgrade \"" + Name() + "\"", upgradeBoxDrone, upgradeItemDrone,
                            drones.BoxDroneStackSettingsInstance(), drones.ItemDroneStackSettingsInstance(),
                            [this](SAIStackSettings& record) { record.UpdateAIStack(aiStackIncrease); });
    drones.SaveNow();
}

void SAIStackUpgrade::Fields(FieldVisitor& visitor) {
    SUpgradeObject::Fields(visitor);
    visitor.Field("upgradeBoxDrone", upgradeBoxDrone);
    visitor.Field("upgradeItemDrone", upgradeItemDrone);
    visitor.Field("aiStackIncrease", aiStackIncrease);
}
