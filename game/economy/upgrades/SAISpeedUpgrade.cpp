/*
 * Hands the live movement records of both drone kinds to ApplyDroneRecordUpgrade, which changes
 * the chosen ones and notifies the drones, then has AIManager save.
 */
#include "game/economy/upgrades/SAISpeedUpgrade.h"

#include "game/drones/fleet/AIManager.h"
#include "game/economy/upgrades/DroneRecordUpgrade.h"

void SAISpeedUpgrade::ApplyUpgrade() const {
    AIManager& drones = AIManager::Instance();
    ApplyDroneRecordUpgrade("SAISpeedUpgrade \"" + Name() + "\"", upgradeBoxDrone, upgradeItemDrone,
                            drones.BoxDroneMovementSettingsInstance(),
                            drones.ItemDroneMovementSettingsInstance(),
                            [this](SAIMovementSettings& record) { record.UpdateAISpeed(aiSpeedIncrease); });
    // Saving comes after the change so that the raised speeds are stored; during a zone purchase
    // it joins the open batch.
    drones.SaveNow();
}

void SAISpeedUpgrade::Fields(FieldVisitor& visitor) {
    SUpgradeObject::Fields(visitor);
    visitor.Field("upgradeBoxDrone", upgradeBoxDrone);
    visitor.Field("upgradeItemDrone", upgradeItemDrone);
    visitor.Field("aiSpeedIncrease", aiSpeedIncrease);
}
