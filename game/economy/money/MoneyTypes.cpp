/*
 * Ties each money component class to the name string content uses, so changing a string breaks
 * content that still uses it.
 */
#include "game/economy/money/MoneyTypes.h"

#include "game/economy/money/CollectMoney.h"
#include "game/economy/money/Money.h"
#include "game/economy/money/MoneyModel.h"
#include "platform/TypeRegistry.h"

void RegisterMoneyTypes() {
    TypeRegistry::Component<Money>("Money");
    TypeRegistry::Component<CollectMoney>("CollectMoney");
    TypeRegistry::Component<MoneyModel>("MoneyModel");
}
