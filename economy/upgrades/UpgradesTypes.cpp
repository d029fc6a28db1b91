/*
 * Makes one component, the zone placed on a node, and the seven upgrade records it can list known
 * to the type registry by name.
 */
#include "economy/upgrades/UpgradesTypes.h"

#include "economy/upgrades/SAIIncreaseUpgrade.h"
#include "economy/upgrades/SAISpeedUpgrade.h"
#include "economy/upgrades/SAIStackUpgrade.h"
#include "economy/upgrades/SPackageMachineUpgrade.h"
#include "economy/upgrades/SPlayerSpeedUpgrade.h"
#include "economy/upgrades/SPlayerStackUpgrade.h"
#include "economy/upgrades/STruckUpgrade.h"
#include "economy/upgrades/UpgradeZone.h"
#include "platform/TypeRegistry.h"

void RegisterUpgradesTypes() {
    TypeRegistry::Component<UpgradeZone>("UpgradeZone");
    // Upgrade records are settings assets, not components, hence the other call. The abstract
    // SUpgradeObject is not registered; a new concrete upgrade needs its own line here.
    TypeRegistry::Settings<SPlayerSpeedUpgrade>("SPlayerSpeedUpgrade");
    TypeRegistry::Settings<SPlayerStackUpgrade>("SPlayerStackUpgrade");
    TypeRegistry::Settings<SAIIncreaseUpgrade>("SAIIncreaseUpgrade");
    TypeRegistry::Settings<SAISpeedUpgrade>("SAISpeedUpgrade");
    TypeRegistry::Settings<SAIStackUpgrade>("SAIStackUpgrade");
    TypeRegistry::Settings<STruckUpgrade>("STruckUpgrade");
    TypeRegistry::Settings<SPackageMachineUpgrade>("SPackageMachineUpgrade");
}
