/*
 * Registers the zone as a component, since it sits on a scene node, and the upgrade records as
 * settings assets, which zones refer to in their lists. SUpgradeObject has no entry because it is
 * abstract and cannot be created.
 */
#include "game/economy/upgrades/UpgradesTypes.h"

#include "game/economy/upgrades/SAIIncreaseUpgrade.h"
#include "game/economy/upgrades/SAISpeedUpgrade.h"
#include "game/economy/upgrades/SAIStackUpgrade.h"
#include "game/economy/upgrades/SPackageMachineUpgrade.h"
#include "game/economy/upgrades/SPlayerSpeedUpgrade.h"
#include "game/economy/upgrades/SPlayerStackUpgrade.h"
#include "game/economy/upgrades/STruckUpgrade.h"
#include "game/economy/upgrades/UpgradeZone.h"
#include "platform/TypeRegistry.h"

void RegisterUpgradesTypes() {
    TypeRegistry::Component<UpgradeZone>("UpgradeZone");
    // A new upgrade class needs its own entry here before content can author it by name.
    TypeRegistry::Settings<SPlayerSpeedUpgrade>("SPlayerSpeedUpgrade");
    TypeRegistry::Settings<SPlayerStackUpgrade>("SPlayerStackUpgrade");
    TypeRegistry::Settings<SAIIncreaseUpgrade>("SAIIncreaseUpgrade");
    TypeRegistry::Settings<SAISpeedUpgrade>("SAISpeedUpgrade");
    TypeRegistry::Settings<SAIStackUpgrade>("SAIStackUpgrade");
    TypeRegistry::Settings<STruckUpgrade>("STruckUpgrade");
    TypeRegistry::Settings<SPackageMachineUpgrade>("SPackageMachineUpgrade");
}
