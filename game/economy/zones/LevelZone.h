#pragma once
// The zone that wins the level when paid: it raises EventBus::OnLevelWin. A zone found paid in
// the save store wins at the end of its first frame.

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
