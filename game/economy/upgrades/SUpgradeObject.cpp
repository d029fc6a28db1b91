/*
 * Gives upgrades a machine form that does nothing by default and a shared price field.
 */
#include "game/economy/upgrades/SUpgradeObject.h"

void SUpgradeObject::ApplyUpgrade(PackageMachine& packageMachine) const {
    (void)packageMachine;
}

void SUpgradeObject::Fields(FieldVisitor& visitor) {
    visitor.Field("unlockMoney", unlockMoney);
}
