#pragma once
// The wallet: one amount for the whole game, credited note by note when a money note reaches
// the counter and debited note by note while the character stands in a zone. It is saved,
// reloaded at every level reset, and every change is announced.

#include <string_view>

#include "game/framework/SaveObject.h"
#include "platform/Signal.h"
#include "platform/TeardownHook.h"

class PlayerMoney : public SaveObject {
public:
    // The save-store key of the amount.
    static constexpr std::string_view MoneyString = "MoneyKey";

    // Raised with the new amount after every change.
    static inline Signal<int> OnMoneyUpdate;

    static int CurrentMoney() { return _currentMoney; }
    // Adds to the amount (a negative value takes away); the sum saturates at the bounds of
    // int, which is logged.
    static void AddMoney(int moneyValue);
    // All or nothing: takes `moneyValue` and returns true when the wallet holds at least that
    // much, otherwise changes nothing, announces nothing and returns false. A negative price
    // is refused (logged): buying never adds money.
    static bool Buy(int moneyValue);

    void OnLevelReset();
    // The win clears the wallet's key and nothing writes it again before the next level: every
    // level after a win starts with an empty wallet.
    void OnLevelWin() {}

    void Enabled() override;
    void Disabled() override;

protected:
    void SaveGame() override;

private:
    static void SetCurrentMoney(int amount);
    static void ClearAll();

    SignalConnections<2> _connections;

    static inline int _currentMoney = 0;
    // A new world starts with an empty wallet and no listeners of the old one.
    static inline TeardownHook _clearAtTeardown{&PlayerMoney::ClearAll};
};
