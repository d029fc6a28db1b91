#pragma once
// Raises the player's move speed, never above SPlayerMovementSettings::MaxUpgradedMoveSpeed.

#include "game/economy/upgrades/SUpgradeObject.h"

class SPlayerSpeedUpgrade final : public SUpgradeObject {
public:
    float playerSpeedIncrease = 0;

    using SUpgradeObject::ApplyUpgrade;
    void ApplyUpgrade() const override;
    void Fields(FieldVisitor& visitor) override;
};
