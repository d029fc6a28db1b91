// The rules for money, zones and upgrades on a small level: a sound one passes, each broken
// rule gives its finding naming the file and the object.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/app/check/RuleTable.h"
#include "tests/support/MoneyRecord.h"

namespace {
using nlohmann::json;
using Files = RuleFiles;

using fixture::Component;
using fixture::Node;
// The trigger collider always goes in first and the zone component second. ZoneFields relies on
// that order and reaches the zone's fields at index 1.
json Zone(const char* type, const std::string& id, json fields) {
    return Node(id, json::array({Component("BoxCollider", {{"isTrigger", true}}),
                                 Component(type, std::move(fields))}));
}

// Level A: a cheap unlock zone opens the hall with the package machine, an upgrade zone sells
// one upgrade, a placed note, and the level zone.
Files SoundLevel() {
    // The saveId matters beyond this node: the zone also holds the key "upgradesUpgradeCount",
    // which is the saveId with "UpgradeCount" appended. One of the cases makes the note collide
    // with it.
    json upgrades = Zone(
        "UpgradeZone", "Upgrades",
        {{"saveId", "upgrades"}, {"upgradeObjects", {"settings/Stack"}}, {"upgradeIconObjects", {"Icon"}}});
    // Zone() builds a node without children, so the one that upgradeIconObjects names is added
    // here. One icon for one upgrade keeps the two lists equal in length.
    upgrades["children"] = json::array({Node("Icon", json::array())});
    json hall = Node("Hall", json::array(),
                     json::array({Node("Machine", json::array({Component("PackageMachine")}))}));
    // Hall starts inactive and the gate's enabledZone names it, so whatever lies under Hall counts
    // as behind the gate. At 50 the gate stays below the limit of 100 that the findings quote, so
    // the machine can be reached.
    hall["active"] = false;
    // Each price here is a whole multiple of the 10 passed to MoneySettingsFields. The note
    // carries its CollectMoney as the third component, so a case that edits it uses index 2 and
    // not ZoneFields.
    json level = Node(
        "A", json::array(),
        json::array(
            {Zone("UnlockZone", "Gate", {{"saveId", "gate"}, {"unlockMoney", 50}, {"enabledZone", "Hall"}}),
             hall, upgrades,
             Node("Note", json::array({Component("SphereCollider", {{"isTrigger", true}}), Component("Money"),
                                       Component("CollectMoney", {{"saveId", "note"}})})),
             Zone("LevelZone", "Win", {{"saveId", "win"}, {"unlockMoney", 200}})}));
    // Keys carry the .json ending, while references such as "settings/Stack" leave it out. No zone
    // sells settings/Faster in the sound level; it is there for the cases that put a machine
    // upgrade on sale or zero its divisor.
    return {
        {"settings/Money.json", Component("SMoneySettings", MoneySettingsFields(10))},
        {"settings/Stack.json",
         Component("SPlayerStackUpgrade", {{"unlockMoney", 20}, {"playerStackIncrease", 1}})},
        {"settings/Faster.json",
         Component("SPackageMachineUpgrade",
                   {{"unlockMoney", 30}, {"moveSpeedIncrease", 2}, {"rollSpeedIncrease", 1}})},
        {"levels/A.json", {{"nodes", json::array({level})}}},
    };
}

// Returns a reference into `files`, so assigning through it edits the fixture. Only the direct
// children of node A are searched: "Hall" is found, but "Machine" inside it is not.
json& LevelNode(Files& files, const std::string& id) {
    for (json& child : files["levels/A.json"]["nodes"][0]["children"])
        if (child["id"] == id) return child;
    ADD_FAILURE() << "no node " << id;
    // ADD_FAILURE records the failure without leaving the function, so something must still be
    // returned. A static gives the reference an object that outlives the call.
    static json none;
    return none;
}
json& ZoneFields(Files& files, const std::string& id) {
    return LevelNode(files, id)["components"][1]["fields"];
}

// The order of the rules is part of what is tested, because findings come out rule by rule from
// one shared CheckContext. Loader errors precede them in the list, so a fixture that fails to load
// also fails the comparison.
std::vector<std::string> Findings(const Files& files) {
    return RuleFindings(files, {CheckUpgradeZones, CheckUpgradeDivisors, CheckPackageMachineGate,
                                CollectGameSaveKeys, CollectZoneSaveKeysAndPrices, CollectPlacedNoteSaveKeys,
                                CheckSaveKeysUnique, CheckPricesAreWholeNotes, CheckPricesArePositive});
}

// The breaks are lambdas without captures, since RuleCase holds a plain function pointer. Each one
// is meant to upset a single rule, so the other values must stay valid: a gate at 150 is over 100
// but still a multiple of 10.
const std::vector<RuleCase>& RuleCases() {
    static const std::vector<RuleCase> cases = {
        {"MachineBehindAGatedZone",
         [](Files& f) { ZoneFields(f, "Gate")["unlockMoney"] = 150; },
         {"content/levels/A.json: A/Hall/Machine (PackageMachine): behind the unlock zone \"Gate\" priced 150; unlock zones priced over 100 take money only once the package machine is unlocked, so the machine never comes and the level cannot be won"}},
        {"LevelZoneBehindAGatedZoneWithoutAMachine",
         [](Files& f) {
             // This copies the level zone into Hall and, by replacing the children, also drops the
             // machine. It must come before the next step, which overwrites the original;
             // afterwards LevelNode would no longer find "Win".
             LevelNode(f, "Hall")["children"] = json::array({LevelNode(f, "Win")});
             LevelNode(f, "Win") = Node("Empty", json::array());
             ZoneFields(f, "Gate")["unlockMoney"] = 110;
         },
         {"content/levels/A.json: A/Hall/Win (LevelZone): behind the unlock zone \"Gate\" priced 110; unlock zones priced over 100 take money only once the package machine is unlocked, and this level has no package machine, so it cannot be won"}},
        {"FreeUpgrade",
         [](Files& f) { f["settings/Stack.json"]["fields"]["unlockMoney"] = 0; },
         {"content/settings/Stack.json: SPlayerStackUpgrade: unlockMoney is 0; a price must be at least one note, or it is paid without anyone paying it"}},
        {"MachineUpgradeInAPlainZone",
         [](Files& f) { ZoneFields(f, "Upgrades")["upgradeObjects"] = {"settings/Faster"}; },
         {"content/levels/A.json: A/Upgrades (UpgradeZone): upgradeObjects entry 0 \"settings/Faster\" is a package machine upgrade, but isPackageMachineUpgrade is off; it would be sold and do nothing"}},
        {"MachineZoneWithoutItsMachine",
         [](Files& f) {
             // The upgrade is swapped one for one, so the single icon still matches. With the flag
             // switched on as well, the null packageMachine is all that is left to report.
             ZoneFields(f, "Upgrades")["upgradeObjects"] = {"settings/Faster"};
             ZoneFields(f, "Upgrades")["isPackageMachineUpgrade"] = true;
         },
         {"content/levels/A.json: A/Upgrades (UpgradeZone): packageMachine is null; the zone's machine upgrades are applied to it"}},
        {"IconMissing",
         [](Files& f) { ZoneFields(f, "Upgrades")["upgradeIconObjects"] = json::array(); },
         {"content/levels/A.json: A/Upgrades (UpgradeZone): upgradeIconObjects lists 0 icon(s) for 1 upgrade(s); each upgrade shows its own icon"}},
        {"NothingOnSale",
         [](Files& f) {
             // Both lists are emptied together so that their lengths still agree and only the
             // missing upgrades are reported.
             ZoneFields(f, "Upgrades")["upgradeObjects"] = json::array();
             ZoneFields(f, "Upgrades")["upgradeIconObjects"] = json::array();
         },
         {"content/levels/A.json: A/Upgrades (UpgradeZone): upgradeObjects is empty; an upgrade zone sells at least one upgrade"}},
        {"ZeroDivisor",
         [](Files& f) { f["settings/Faster.json"]["fields"]["moveSpeedIncrease"] = 0; },
         {"content/settings/Faster.json: SPackageMachineUpgrade: moveSpeedIncrease is 0; it divides the machine's move duration, so it must be positive"}},
        {"NoteSharesTheUpgradeCountKey",
         [](Files& f) { LevelNode(f, "Note")["components"][2]["fields"]["saveId"] = "upgradesUpgradeCount"; },
         {"content/levels/A.json: A/Note (CollectMoney): save key \"upgradesUpgradeCount\" is used by content/levels/A.json: A/Upgrades (UpgradeZone) as well; all save keys share one namespace"}},
        {"ZoneWithoutSaveId",
         [](Files& f) { ZoneFields(f, "Win")["saveId"] = ""; },
         {"content/levels/A.json: A/Win (LevelZone): saveId is empty; the level zone keeps its remaining price under it"}},
        {"ZonePriceOffTheNotes",
         [](Files& f) { ZoneFields(f, "Win")["unlockMoney"] = 205; },
         {"content/levels/A.json: A/Win (LevelZone): unlockMoney is 205; a price must be 0 or a positive whole multiple of MoneyValue 10, since money moves one note at a time"}},
    };
    return cases;
}

// This is the baseline for the table: with no findings here, whatever a broken case reports comes
// from its own edit.
TEST(EconomyRules, ASoundLevelPasses) {
    EXPECT_EQ(Findings(SoundLevel()), std::vector<std::string>{});
}

class BrokenEconomyRule : public testing::TestWithParam<RuleCase> {};

TEST_P(BrokenEconomyRule, IsReportedWithItsFileAndObject) {
    Files files = SoundLevel();
    GetParam().breakIt(files);
    // The whole list is compared, so an additional finding fails the case just as a missing one
    // does.
    EXPECT_EQ(Findings(files), GetParam().findings);
}

INSTANTIATE_TEST_SUITE_P(Table, BrokenEconomyRule, testing::ValuesIn(RuleCases()), RuleCaseName);

}  // namespace
