#pragma once
// A zone that opens a part of the level (an area, a machine) when paid, and then goes away.
// A zone found paid in the save store opens at once when it is created.

#include "game/economy/zones/Zone.h"

class UnlockZone : public Zone {
public:
    // What the zone activates when it is paid.
    Ref<SceneNode> enabledZone;

    // Unlock zones priced over this take nothing until the level's package machine is unlocked.
    static constexpr int GatedPriceAbove = 100;

    void Fields(FieldVisitor& visitor) override;
    void Created() override;

protected:
    void MoneyIsFulfilled() override;
    bool IsTransferGated() const override;

private:
    enum class Payment { FoundInStore, JustLanded };
    // Opens enabledZone and closes the zone.
    void Open(Payment payment);
};
