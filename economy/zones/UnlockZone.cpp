#include "economy/zones/UnlockZone.h"

#include "framework/LevelState.h"
#include "presentation/TutorialObject.h"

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
    MoneyIsFulfilled();
}

void UnlockZone::MoneyIsFulfilled() {
    if (TutorialObject* tutorial = Node().GetComponent<TutorialObject>(); tutorial && tutorial->IsEnabled())
        tutorial->UnlockTutorialIncrease();
    if (SceneNode* opened = enabledZone.Get()) opened->SetActive(true);
    // On the win screen the save file has just been deleted for the next level: nothing of
    // the won level goes back into it.
    if (!LevelState::Instance().AreLevelSavesHeld()) SaveGame();
    Node().SetActive(false);
}

bool UnlockZone::IsTransferGated() const {
    return !LevelState::Instance().IsPackageMachineUnlocked() && unlockMoney > GatedPriceAbove;
}
