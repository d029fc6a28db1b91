/*
 * Improves the live settings record of the one machine it is handed, then has that machine save
 * it. UpgradeZone checks for the same record before it lets money in.
 */
#include "game/economy/upgrades/SPackageMachineUpgrade.h"

#include "game/machines/package/PackageMachine.h"
#include "platform/Log.h"

void SPackageMachineUpgrade::ApplyUpgrade(PackageMachine& packageMachine) const {
    SPackageMachineSettings* settings = packageMachine.PackageMachineSettingsInstance();
    if (!settings) {
        // A machine that was never activated has loaded no record to improve.
        Log::Error("SPackageMachineUpgrade \"" + Name() + "\": package machine \"" +
                   packageMachine.Node().Name() +
                   "\" has no settings record (it was never activated); upgrade skipped");
        return;
    }
    // The first value divides the move duration, so 2 halves it; the field's default of 0 is
    // outside its range, so content must set one.
    settings->IncreaseMoveSpeed(moveSpeedIncrease, rollSpeedIncrease);
    packageMachine.SaveNow();
}

void SPackageMachineUpgrade::Fields(FieldVisitor& visitor) {
    SUpgradeObject::Fields(visitor);
    visitor.Field("moveSpeedIncrease", moveSpeedIncrease);
    visitor.Field("rollSpeedIncrease", rollSpeedIncrease);
}
