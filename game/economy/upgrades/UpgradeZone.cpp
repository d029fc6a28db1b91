#include "game/economy/upgrades/UpgradeZone.h"

#include <algorithm>
#include <string>

#include "game/economy/money/MoneyCommit.h"
#include "game/economy/upgrades/SAIIncreaseUpgrade.h"
#include "game/framework/LevelState.h"
#include "platform/Log.h"
#include "platform/SaveStore.h"

void UpgradeZone::Fields(FieldVisitor& visitor) {
    Zone::Fields(visitor);
    visitor.Field("upgradeObjects", upgradeObjects);
    visitor.Field("upgradeIconObjects", upgradeIconObjects);
    visitor.Field("isPackageMachineUpgrade", isPackageMachineUpgrade);
    visitor.Field("packageMachine", packageMachine);
}

bool UpgradeZone::IsComplete() const {
    return _upgradeIndex >= UpgradeCount();
}

const std::string& UpgradeZone::UpgradeIndexString() const {
    _upgradeIndexKey.assign(GetSaveId());
    _upgradeIndexKey.append(UpgradeCountString);
    return _upgradeIndexKey;
}

void UpgradeZone::Created() {
    Zone::Created();
    _zoneCollider = Node().GetComponent<TriggerVolume>();
    const int stored = SaveStore::GetInt(UpgradeIndexString(), 0);
    if (stored < 0)
        Log::Error("UpgradeZone \"" + Node().Name() + "\": stored purchase count " + std::to_string(stored) +
                   " under \"" + UpgradeIndexString() + "\" is negative; starting from the first upgrade");
    // A count past the end (the list was shortened in an update) means every upgrade is bought.
    _upgradeIndex = std::clamp(stored, 0, UpgradeCount());
    DisableAllIcons();
    if (IsComplete()) {
        unlockMoney = 0;
        StartingMoney = upgradeObjects.empty() ? 0 : PriceOf(UpgradeCount() - 1);
        UpdateUnlockMoney();
        CompleteUpgradeZone();
        ActivateIcon(UpgradeCount() - 1);
        return;
    }
    ActivateCurrentIcon();
    StartingMoney = PriceOf(_upgradeIndex);
    unlockMoney = LoadUnlockMoney(StartingMoney);
}

void UpgradeZone::Started() {
    Zone::Started();
    // Drones are not saved: the drone upgrades bought earlier make them again.
    for (int i = 0; i < _upgradeIndex; ++i)
        if (auto* drones = dynamic_cast<const SAIIncreaseUpgrade*>(Upgrade(i))) drones->ApplyUpgrade();
    // A remaining price of zero is paid: the last notes were flying when the game was saved.
    if (!IsComplete() && unlockMoney <= 0) {
        unlockMoney = 0;
        MoneyIsFulfilled();
    }
}

void UpgradeZone::MoneyIsFulfilled() {
    // A purchase is stored at once and whole: the records the upgrades change (each has its
    // owner save it), the purchase count and price, and the wallet that paid. A crash then never
    // leaves a count that says bought over a record without the upgrade.
    const MoneyCommit::Batch purchase;
    // An upgrade on sale for nothing is paid as soon as it is offered.
    do {
        BuyCurrentUpgrade();
    } while (!IsComplete() && unlockMoney <= 0);
    MoneyCommit::Commit([this] { SaveGame(); });
}

void UpgradeZone::BuyCurrentUpgrade() {
    if (const SUpgradeObject* upgrade = Upgrade(_upgradeIndex)) ApplyUpgrade(*upgrade);
    ++_upgradeIndex;
    if (IsComplete()) {
        // The last icon stays, the label reads "FULL" and the bar stays full.
        CompleteUpgradeZone();
        return;
    }
    DisableAllIcons();
    ActivateCurrentIcon();
    StartingMoney = unlockMoney = PriceOf(_upgradeIndex);
    UpdateUnlockMoney();
}

void UpgradeZone::ApplyUpgrade(const SUpgradeObject& upgrade) {
    if (!isPackageMachineUpgrade) {
        upgrade.ApplyUpgrade();
        return;
    }
    if (PackageMachine* machine = packageMachine.Get()) {
        upgrade.ApplyUpgrade(*machine);
    } else {
        Log::Error("UpgradeZone \"" + Node().Name() + "\": packageMachine is not set; upgrade \"" +
                   upgrade.Name() + "\" skipped");
    }
}

bool UpgradeZone::IsTransferGated() const {
    if (!LevelState::Instance().IsPackageMachineUnlocked() || IsComplete()) return true;
    return isPackageMachineUpgrade && !CanUpgradeMachine();
}

// Money taken for a machine upgrade that has no machine to improve would buy nothing.
bool UpgradeZone::CanUpgradeMachine() const {
    const PackageMachine* machine = packageMachine.Get();
    std::string why;
    if (!machine)
        why = "packageMachine is not set";
    else if (!machine->PackageMachineSettingsInstance())
        why = "its package machine \"" + machine->Node().Name() + "\" has not come into play";
    else
        return true;
    Log::Error("UpgradeZone \"" + Node().Name() + "\": " + why + "; no money is taken");
    return false;
}

void UpgradeZone::SaveGame() {
    if (!IsInPlay()) return;
    Zone::SaveGame();
    SaveStore::SetInt(UpgradeIndexString(), _upgradeIndex);
}

const SUpgradeObject* UpgradeZone::Upgrade(int index) const {
    if (index < 0 || index >= UpgradeCount()) return nullptr;
    return upgradeObjects[static_cast<std::size_t>(index)].Get();
}

int UpgradeZone::PriceOf(int index) const {
    const SUpgradeObject* upgrade = Upgrade(index);
    return upgrade ? upgrade->unlockMoney : 0;
}

void UpgradeZone::DisableAllIcons() {
    for (const Ref<SceneNode>& icon : upgradeIconObjects)
        if (SceneNode* node = icon.Get()) node->SetActive(false);
}

void UpgradeZone::ActivateIcon(int index) {
    if (index < 0 || index >= static_cast<int>(upgradeIconObjects.size())) return;
    if (SceneNode* node = upgradeIconObjects[static_cast<std::size_t>(index)].Get()) node->SetActive(true);
}

void UpgradeZone::CompleteUpgradeZone() {
    if (TriggerVolume* trigger = _zoneCollider.Get()) trigger->SetEnabled(false);
}
