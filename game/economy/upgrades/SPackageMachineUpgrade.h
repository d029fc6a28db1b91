#pragma once
// Speeds up one package machine: its conveyor rolls faster and its moves take
// 1 / moveSpeedIncrease of the time. Sold only by zones with isPackageMachineUpgrade set.

#include "game/economy/upgrades/SUpgradeObject.h"

class SPackageMachineUpgrade final : public SUpgradeObject {
public:
    // A divisor of the move duration: [Limit: > 0].
    float moveSpeedIncrease = 0;
    float rollSpeedIncrease = 0;

    // Only the machine form does anything.
    void ApplyUpgrade() const override {}
    void ApplyUpgrade(PackageMachine& packageMachine) const override;
    void Fields(FieldVisitor& visitor) override;
};
