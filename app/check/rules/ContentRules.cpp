/*
 * Lists the rules that the content check runs one after another on a single context. A judging
 * rule placed ahead of a collecting one would see only what had been gathered so far and could
 * miss a clash or a bad price.
 */
#include "app/check/rules/ContentRules.h"

const std::vector<CheckRule>& ContentRules() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<CheckRule> rules = {
        CheckLevelManager,
        CheckMoneyRecords,
        CheckBoxDropNeeds,
        CheckTruckColours,
        CheckItemLists,
        CheckInstantiatedTemplates,
        CheckMovementSpeeds,
        CheckPlayer,
        CheckUIManagerPanels,
        CheckTutorialSteps,
        CheckPlayerStackLimits,
        CheckCarriedTemplates,
        CheckDroneManagers,
        CheckDroneTemplates,
        CheckAreaWiring,
        CheckBoxDropAreas,
        CheckTruckWiring,
        CheckPackageMachineWiring,
        CheckUpgradeZones,
        CheckUpgradeDivisors,
        CheckUpgradeIncrements,
        CheckPackageMachineGate,
        CheckLevelsCannotDeadEnd,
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
