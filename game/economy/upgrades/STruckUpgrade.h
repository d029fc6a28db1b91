#pragma once
// Raises the number of items the item trucks fill their areas up to.

#include "game/economy/upgrades/SUpgradeObject.h"

class STruckUpgrade final : public SUpgradeObject {
public:
    int itemCountIncrease = 0;

    using SUpgradeObject::ApplyUpgrade;
    void ApplyUpgrade() const override;
    void Fields(FieldVisitor& visitor) override;
};
