/*
 * Rewrites the label whenever the connected zone signals a new remaining price, and listens only
 * while enabled.
 */
#include "game/economy/zones/UnlockMoneyPresenter.h"

#include <string>

void UnlockMoneyPresenter::Fields(FieldVisitor& visitor) {
    visitor.Field("zone", zone);
}

void UnlockMoneyPresenter::Created() {
    _unlockMoneyText = Node().GetComponent<TextLabel>();
}

void UnlockMoneyPresenter::Enabled() {
    // With no zone set nothing is connected, and the label keeps its text.
    if (Zone* shown = zone.Get())
        _zoneConnection = {
            shown->OnUnlockMoneyUpdate.Connect(this, &UnlockMoneyPresenter::OnUnlockMoneyUpdate)};
}

void UnlockMoneyPresenter::Disabled() {
    _zoneConnection.Reset();
}

void UnlockMoneyPresenter::OnUnlockMoneyUpdate(int unlockMoney) {
    TextLabel* label = _unlockMoneyText.Get();
    if (!label) return;
    // A remaining price of 250 reads "$250"; zero or less reads "FULL".
    label->SetText(unlockMoney <= 0 ? std::string("FULL") : "$" + std::to_string(unlockMoney));
}
