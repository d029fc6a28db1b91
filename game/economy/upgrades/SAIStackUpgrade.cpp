/*
 * Works like the speed upgrade, but on the stack records: the chosen kinds are raised by
 * aiStackIncrease, then AIManager saves.
 */
#include "game/economy/upgrades/SAIStackUpgrade.h"

#include "game/drones/fleet/AIManager.h"
#include "game/economy/upgrades/DroneRecordUpgrade.h"

void SAIStackUpgrade::ApplyUpgrade() const {
    AIManager& drones = AIManager::Instance();
    // A chosen kind whose record is null is logged under this name and skipped, while the other
    // kind is still raised.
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
