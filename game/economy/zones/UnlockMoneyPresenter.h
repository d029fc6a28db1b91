#pragma once
// The price label of a zone: "$" and the remaining price, or "FULL" once it is paid.

#include "game/economy/zones/Zone.h"
#include "platform/Signal.h"
#include "platform/TextLabel.h"

class UnlockMoneyPresenter : public Component {
public:
    // The zone whose price the label shows.
    Ref<Zone> zone;

    void OnUnlockMoneyUpdate(int unlockMoney);

    void Fields(FieldVisitor& visitor) override;
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    Ref<TextLabel> _unlockMoneyText;
    // To the zone of Enabled, so Disabled leaves that one whatever `zone` says by then.
    SignalConnections<1> _zoneConnection;
};
