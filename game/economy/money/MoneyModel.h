#pragma once
// Carried by the money models that zones fly from the character to themselves: when the level
// is won each one stops where it is, its tweens killed without completing.

#include "platform/Component.h"
#include "platform/Signal.h"

class MoneyModel : public Component {
public:
    void OnLevelWin();

    void Enabled() override;
    void Disabled() override;

private:
    SignalConnections<1> _winConnection;
};
