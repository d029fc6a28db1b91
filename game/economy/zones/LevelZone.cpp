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

void LevelZone::MoneyIsFulfilled() {
    EventBus::OnLevelWin.Raise();
}
