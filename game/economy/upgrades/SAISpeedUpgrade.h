#pragma once
// Raises the move speed of box drones and/or item drones, then raises EventBus::OnAIUpgrade
// (always, even when neither kind is chosen).

#include "game/economy/upgrades/SUpgradeObject.h"

class SAISpeedUpgrade final : public SUpgradeObject {
public:
    bool upgradeBoxDrone = false;
    bool upgradeItemDrone = false;
    float aiSpeedIncrease = 0;

    using SUpgradeObject::ApplyUpgrade;
    void ApplyUpgrade() const override;
    void Fields(FieldVisitor& visitor) override;
};
