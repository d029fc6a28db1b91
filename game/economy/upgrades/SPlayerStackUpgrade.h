#pragma once
// Raises how many objects the player carries.

#include "game/economy/upgrades/SUpgradeObject.h"

class SPlayerStackUpgrade final : public SUpgradeObject {
public:
    int playerStackIncrease = 0;

    using SUpgradeObject::ApplyUpgrade;
    void ApplyUpgrade() const override;
    void Fields(FieldVisitor& visitor) override;
};
