/*
 * Fixes the order in which the content rules run, which is also the order in which their findings
 * are listed.
 */
#include "app/check/rules/ContentRules.h"

const std::vector<CheckRule>& ContentRules() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A collector placed after its judging rule would have its entries missed.
    static const std::vector<CheckRule> rules = {
        CheckLevelManager,
        CheckMoneyRecords,
        CheckBoxDropNeeds,
        CheckTruckColours,
        CheckItemLists,
        CheckInstantiatedTemplates,
        CheckPlayer,
        CheckUIManagerPanels,
        CheckPlayerStackLimits,
        CheckCarriedTemplates,
        CheckDroneManagers,
        CheckDroneTemplates,
        CheckBoxDropAreas,
        CheckUpgradeZones,
        CheckUpgradeDivisors,
        CheckPackageMachineGate,
        // Collecting rules, then the rules that judge what they collected.
        CollectGameSaveKeys,
        CollectDroneSaveKeys,
        CollectMachineSaveKeys,
        CollectZoneSaveKeysAndPrices,
        CollectPlacedNoteSaveKeys,
        CheckSaveKeysUnique,
        CheckPricesAreWholeNotes,
        CheckPricesArePositive,
    };
    return rules;
}
