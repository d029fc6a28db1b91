#include "app/check/rules/ContentRules.h"

const std::vector<CheckRule>& ContentRules() {
    static const std::vector<CheckRule> rules = {
        CheckLevelManager,
        CheckMoneyRecords,
        CheckBoxDropNeeds,
        CheckTruckColours,
        CheckItemLists,
        CheckInstantiatedTemplates,
        // Collecting rules, then the rules that judge what they collected.
        CollectGameSaveKeys,
        CheckSaveKeysUnique,
        CheckPricesAreWholeNotes,
    };
    return rules;
}
