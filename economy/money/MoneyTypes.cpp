/*
 * Pairs three component types with fixed names; content finds them by these strings, so changing
 * one breaks content using it.
 */
#include "economy/money/MoneyTypes.h"

#include "economy/money/CollectMoney.h"
#include "economy/money/Money.h"
#include "economy/money/MoneyModel.h"
#include "platform/TypeRegistry.h"

void RegisterMoneyTypes() {
    TypeRegistry::Component<Money>("Money");
    TypeRegistry::Component<CollectMoney>("CollectMoney");
    TypeRegistry::Component<MoneyModel>("MoneyModel");
}
