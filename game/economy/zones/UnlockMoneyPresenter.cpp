#include "game/economy/zones/UnlockMoneyPresenter.h"

#include <string>

void UnlockMoneyPresenter::Fields(FieldVisitor& visitor) {
    visitor.Field("zone", zone);
}

void UnlockMoneyPresenter::Created() {
    _unlockMoneyText = Node().GetComponent<TextLabel>();
}

void UnlockMoneyPresenter::Enabled() {
    _subscribedZone = zone;
    if (Zone* shown = _subscribedZone.Get())
        shown->OnUnlockMoneyUpdate.Add(this, &UnlockMoneyPresenter::OnUnlockMoneyUpdate);
}

void UnlockMoneyPresenter::Disabled() {
    if (Zone* shown = _subscribedZone.Get())
        shown->OnUnlockMoneyUpdate.Remove(this, &UnlockMoneyPresenter::OnUnlockMoneyUpdate);
    _subscribedZone.Reset();
}

void UnlockMoneyPresenter::OnUnlockMoneyUpdate(int unlockMoney) {
    TextLabel* label = _unlockMoneyText.Get();
    if (!label) return;
    label->SetText(unlockMoney <= 0 ? std::string("FULL") : "$" + std::to_string(unlockMoney));
}
