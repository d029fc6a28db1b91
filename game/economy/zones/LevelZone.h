#pragma once
// The zone that wins the level when paid: it raises EventBus::OnLevelWin. A zone found paid in
// the save store wins at the end of its first frame. Its paid price is stored with the win, in
// the win's own commit, so the win is what a quit or a kill on the win screen comes back to.

#include "game/economy/zones/Zone.h"

class LevelZone : public Zone {
public:
    void Created() override;

protected:
    void MoneyIsFulfilled() override;
    // The level zone always takes money.
    bool IsTransferGated() const override { return false; }
    bool AnnouncesOpening() const override { return false; }

private:
    Routine AwakeWinRoutine();
};
