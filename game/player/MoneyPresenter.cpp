#include "game/player/MoneyPresenter.h"

#include "game/feedback/TextPunch.h"

#include <string>

#include "game/player/PlayerMoney.h"
#include "platform/SceneNode.h"

void MoneyPresenter::Created() {
    _moneyText = Node().GetComponent<TextLabel>();
    SceneNode* parent = Node().Parent();
    _moneyUIRect = parent ? parent->GetComponent<UIRect>() : nullptr;
}

void MoneyPresenter::Started() {
    _moneyConnection = {PlayerMoney::OnMoneyUpdate.Connect(this, &MoneyPresenter::OnMoneyUpdate)};
    OnMoneyUpdate(PlayerMoney::CurrentMoney());
}

// The counter lives for the whole run, but a destroyed one must never be called again.
void MoneyPresenter::Destroyed() {
    _moneyConnection.Reset();
}

void MoneyPresenter::OnMoneyUpdate(int amount) {
    if (TextLabel* label = _moneyText.Get()) label->SetText(std::to_string(amount));
    // Money coming in bumps the counter; spending, and the first showing, do not.
    if (_shown && amount > *_shown) TextPunch::PlayOn(Node());
    _shown = amount;
}
