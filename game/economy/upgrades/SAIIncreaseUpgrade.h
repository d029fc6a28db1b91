#pragma once
// One more box drone and/or one more item drone. The only upgrade applied again when a saved
// game is loaded: drones are scene objects and are not saved.

#include "game/economy/upgrades/SUpgradeObject.h"

class SAIIncreaseUpgrade final : public SUpgradeObject {
public:
    bool upgradeBoxDrone = false;
    bool upgradeItemDrone = false;

    using SUpgradeObject::ApplyUpgrade;
    // The box drone first, then the item drone.
    void ApplyUpgrade() const override;
    void Fields(FieldVisitor& visitor) override;
};
