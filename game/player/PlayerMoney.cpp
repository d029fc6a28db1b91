/*
 * Keeps the amount in static state, while a placed instance ties it to the level events and to
 * saving. Apart from ClearAll, changes go through SetCurrentMoney, which stores first and
 * announces second.
 */
#include "game/player/PlayerMoney.h"

#include <limits>
#include <string>

#include "game/framework/EventBus.h"
#include "platform/Log.h"
#include "platform/SaveStore.h"

void PlayerMoney::AddMoney(int moneyValue) {
    int sum = 0;
    if (__builtin_add_overflow(_currentMoney, moneyValue, &sum)) {
        // An addition can only overflow when both operands have the same sign, so the sign of
        // moneyValue alone picks the bound: 2147483000 plus 1000 becomes 2147483647.
        sum = moneyValue > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
        Log::Error("PlayerMoney: adding " + std::to_string(moneyValue) + " to " +
                   std::to_string(_currentMoney) + " leaves the range of the wallet; it stays at " +
                   std::to_string(sum));
    }
    SetCurrentMoney(sum);
}

bool PlayerMoney::Buy(int moneyValue) {
    if (moneyValue < 0) {
        Log::Error("PlayerMoney: refused to buy for a negative price of " + std::to_string(moneyValue));
        return false;
    }
    if (_currentMoney < moneyValue) return false;
    SetCurrentMoney(_currentMoney - moneyValue);
    return true;
}

void PlayerMoney::SetCurrentMoney(int amount) {
    // Stored before the signal is raised, so a listener that calls CurrentMoney sees the same
    // amount it was handed.
    _currentMoney = amount;
    OnMoneyUpdate.Raise(_currentMoney);
}

void PlayerMoney::Enabled() {
    _connections = {EventBus::OnLevelReset.Connect(this, &PlayerMoney::OnLevelReset),
                    EventBus::OnLevelWin.Connect(this, &PlayerMoney::OnLevelWin)};
}

void PlayerMoney::Disabled() {
    _connections.Reset();
}

void PlayerMoney::OnLevelReset() {
    SetCurrentMoney(SaveStore::GetInt(MoneyString, 0));
}

void PlayerMoney::SaveGame() {
    SaveStore::SetInt(MoneyString, _currentMoney);
}

// Sets the amount directly, without an announcement, because the listeners are being dropped as
// well.
void PlayerMoney::ClearAll() {
    _currentMoney = 0;
    OnMoneyUpdate.Clear();
}
