#pragma once
// A zone that sells a fixed sequence of upgrades at one spot, one after another, each at its
// own price and with its own icon, until the last is bought and the zone closes.
//
// Save keys: saveId holds the remaining price of the upgrade on sale, saveId + "UpgradeCount"
// the number of upgrades bought. A stored count at or past the end of the list (the list was
// shortened) means complete.

#include <string>
#include <string_view>
#include <vector>

#include "game/economy/upgrades/SUpgradeObject.h"
#include "game/economy/zones/Zone.h"
#include "game/machines/package/PackageMachine.h"

class UpgradeZone : public Zone {
public:
    static constexpr std::string_view UpgradeCountString = "UpgradeCount";

    // In the order they are sold; at least one.
    std::vector<AssetRef<SUpgradeObject>> upgradeObjects;
    // One icon per upgrade, same order and count.
    std::vector<Ref<SceneNode>> upgradeIconObjects;
    // Whether the zone sells machine upgrades: they are applied to packageMachine.
    bool isPackageMachineUpgrade = false;
    Ref<PackageMachine> packageMachine;

    int UpgradeIndex() const { return _upgradeIndex; }
    bool IsComplete() const;

    void Fields(FieldVisitor& visitor) override;
    void Created() override;
    void Started() override;

protected:
    // The zone's price, then the purchase count.
    void SaveGame() override;
    void MoneyIsFulfilled() override;
    // Upgrade zones take nothing until the level's package machine is unlocked, nor, selling
    // machine upgrades, while their own machine has not come into play.
    bool IsTransferGated() const override;

private:
    // Built in a kept buffer: the key is written with every money commit.
    const std::string& UpgradeIndexString() const;
    int UpgradeCount() const { return static_cast<int>(upgradeObjects.size()); }
    const SUpgradeObject* Upgrade(int index) const;
    int PriceOf(int index) const;
    // Applies the upgrade on sale and puts the next one on sale at its full price.
    void BuyCurrentUpgrade();
    void ApplyUpgrade(const SUpgradeObject& upgrade);
    // Whether the machine this zone upgrades is there and in play; logs why not.
    bool CanUpgradeMachine() const;
    void DisableAllIcons();
    void ActivateIcon(int index);
    void ActivateCurrentIcon() { ActivateIcon(_upgradeIndex); }
    void CompleteUpgradeZone();

    int _upgradeIndex = 0;
    Ref<TriggerVolume> _zoneCollider;
    mutable std::string _upgradeIndexKey;
};
