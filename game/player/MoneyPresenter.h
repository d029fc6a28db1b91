#pragma once
// Shows the wallet in the money counter: the label on this node gets the amount as plain
// digits whenever it changes, with a bump (a TextPunch on the node) when it grows.

#include <optional>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Signal.h"
#include "platform/TextLabel.h"
#include "platform/UIRect.h"

class MoneyPresenter : public Component {
public:
    // The rectangle of the counter (the label's parent); the money flight aims elsewhere
    // (the UI manager's money anchor), nothing in the game reads this.
    static UIRect* MoneyUIRect() { return _moneyUIRect.Get(); }

    void OnMoneyUpdate(int amount);

    void Created() override;
    void Started() override;
    void Destroyed() override;

private:
    Ref<TextLabel> _moneyText;
    SignalConnections<1> _moneyConnection;
    std::optional<int> _shown;
    static inline Ref<UIRect> _moneyUIRect;
};
