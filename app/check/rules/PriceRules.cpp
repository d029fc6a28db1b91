#include "app/check/rules/ContentRules.h"
#include "game/framework/records/SMoneySettings.h"

void CheckPricesAreWholeNotes(CheckContext& check) {
    int noteValue = 0;
    int records = 0;
    check.ForEachRecord<SMoneySettings>([&](const SMoneySettings& money, const Placement&) {
        noteValue = money.MoneyValue();
        ++records;
    });
    // Without one sound note value there is nothing to measure prices by; the money rule
    // reports why.
    if (records != 1 || noteValue < 1) return;
    for (const CheckContext::Price& price : check.Prices()) {
        if (price.amount >= 0 && price.amount % noteValue == 0) continue;
        check.Report(price.owner, price.field + " is " + std::to_string(price.amount) +
                                      "; a price must be 0 or a positive whole multiple of MoneyValue " +
                                      std::to_string(noteValue) + ", since money moves one note at a time");
    }
}
