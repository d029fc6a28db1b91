#include "game/economy/zones/LevelZone.h"

#include "game/framework/EventBus.h"

void LevelZone::Created() {
    Zone::Created();
    StartingMoney = unlockMoney;
    unlockMoney = LoadUnlockMoney(unlockMoney);
    if (unlockMoney > 0) return;
    unlockMoney = 0;
    StartRoutine(AwakeWinRoutine());
}

Routine LevelZone::AwakeWinRoutine() {
    co_await EndOfFrame{};
    MoneyIsFulfilled();
}

// The win's clearing of the store and the paid price are one commit: a kill right after the
// win finds the zone paid, and the next start wins the level again instead of replaying it.
void LevelZone::MoneyIsFulfilled() {
    const MoneyCommit::Batch win;
    EventBus::OnLevelWin.Raise();
    SaveGame();
}
