#include "game/economy/zones/UnlockZone.h"

#include "game/framework/LevelState.h"
#include "game/presentation/TutorialObject.h"

void UnlockZone::Fields(FieldVisitor& visitor) {
    Zone::Fields(visitor);
    visitor.Field("enabledZone", enabledZone);
}

void UnlockZone::Created() {
    Zone::Created();
    StartingMoney = unlockMoney;
    unlockMoney = LoadUnlockMoney(unlockMoney);
    if (unlockMoney > 0) return;
    unlockMoney = 0;
    Open(Payment::FoundInStore);
}

void UnlockZone::MoneyIsFulfilled() {
    Open(Payment::JustLanded);
}

void UnlockZone::Open(Payment payment) {
    if (TutorialObject* tutorial = Node().GetComponent<TutorialObject>(); tutorial && tutorial->IsEnabled())
        tutorial->UnlockTutorialIncrease();
    if (SceneNode* opened = enabledZone.Get()) opened->SetActive(true);
    // Paid just now: the price goes to the store with the wallet that paid it. Found paid, the
    // store says so already, and the wallet is not loaded yet (the level is reset after it is
    // made): writing it then would store the wrong amount.
    if (payment == Payment::JustLanded) MoneyCommit::Commit([this] { SaveGame(); });
    Node().SetActive(false);
}

bool UnlockZone::IsTransferGated() const {
    return !LevelState::Instance().IsPackageMachineUnlocked() && unlockMoney > GatedPriceAbove;
}
