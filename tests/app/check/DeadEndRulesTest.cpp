// The search for a level whose start money can be spent so that no income ever opens: on a
// small level laid out like the first stock level (a station and a bay in reach, the machine
// behind an unlock zone, six placed notes), and on the stock content itself.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/check/ContentCheck.h"
#include "engine/content/ContentFolder.h"
#include "tests/app/check/RuleTable.h"
#include "tests/support/MoneyRecord.h"

namespace {
using nlohmann::json;
using Files = RuleFiles;

using fixture::Component;
using fixture::Node;
// An inactive node with its children. What lies inside stays out of the player's reach until an
// unlock zone whose enabledZone names this id is paid off; IncomeFromTheStart gets the same effect
// by setting active to true.
json Wing(const std::string& id, json children) {
    json wing = Node(id, json::array(), std::move(children));
    wing["active"] = false;
    return wing;
}
// The id is also the saveId and the name quoted in findings, while `opens` is the id of the wing
// the zone switches on.
json Unlock(const std::string& id, int price, const std::string& opens) {
    return Node(id,
                {Component("UnlockZone", {{"saveId", id}, {"unlockMoney", price}, {"enabledZone", opens}})});
}
// Paying this zone off counts as a win, so the search accepts it as a way out just like open
// income.
json Finish(int price) {
    return Node("Finish", {Component("LevelZone", {{"saveId", "finish"}, {"unlockMoney", price}})});
}
// Makes `count` notes named id0, id1 and so on, each with its own saveId. They sit under one
// parent, so a case can replace or gate the whole lot at once.
json Notes(const std::string& id, int count) {
    json notes = json::array();
    for (int i = 0; i < count; ++i) {
        const std::string note = id + std::to_string(i);
        notes.push_back(Node(note, {Component("Money"), Component("CollectMoney", {{"saveId", note}})}));
    }
    return Node(id, json::array(), notes);
}
// The three nodes packing needs, as an array ready to become a wing's children: the machine, the
// area its boxes go to and the area that feeds it.
json Machine() {
    return json::array(
        {Node("machine", {Component("PackageMachine", {{"saveId", "machine"}, {"boxCollectArea", "boxes"}})}),
         Node("boxes", {Component("BoxCollectArea")}),
         Node("Drop", {Component("ItemDropArea", {{"packageMachine", "machine"}})})});
}

// The children of the level, by index.
enum Part { Items, ItemTruck, Bay, BoxTruck, MachineWing, Cash, MachineUnlock, LevelZoneNode };

// A note is worth 5: the six notes (30) pay the machine's zone exactly; the finish (400) is
// in reach from the start, as the first stock level had it.
Files FinishInReach() {
    // The order must match the Part enum. With eight children here, the first node a case appends
    // gets index 8, which the pointers expected below rely on.
    const json children = {
        Node("Items", {Component("ItemCollectArea", {{"itemTruck", "itemTruck"}})}),
        Node("itemTruck", {Component("ItemTruck")}),
        Node("Bay", {Component("BoxDropArea", {{"boxTruck", "boxTruck"}})}),
        Node("boxTruck", {Component("BoxTruck")}),
        Wing("MachineWing", Machine()),
        Notes("Cash", 6),
        Unlock("MachineUnlock", 30, "MachineWing"),
        Finish(400),
    };
    // The 5 is the worth of one note, so all the sums in the cases move in steps of 5.
    return {{"levels/A.json", {{"nodes", {{{"name", "A"}, {"children", children}}}}}},
            {"settings/Money.json", {{"type", "SMoneySettings"}, {"fields", MoneySettingsFields(5)}}}};
}

// A push_back on this array may move its elements, so a reference taken from it earlier must not
// be used afterwards.
json& Children(Files& files) {
    return files["levels/A.json"]["nodes"][0]["children"];
}
json& At(Files& files, Part part) {
    return Children(files)[static_cast<std::size_t>(part)];
}
// Takes the part out of the level root and puts it at the end of `into`'s children.
void Move(Files& files, Part part, json& into) {
    // Copied first, because its place in the root is overwritten below.
    json taken = At(files, part);
    into["children"].push_back(taken);
    // A placeholder fills the gap instead of an erase, so the other parts keep their index and
    // both the Part values and the expected pointers stay right.
    At(files, part) = Node("Moved" + std::to_string(part));
}

// Runs this one rule alone, so the small level may lack settings and points that other rules ask
// for.
std::vector<std::string> Findings(const Files& files) {
    return RuleFindings(files, {CheckLevelsCannotDeadEnd});
}

// The ending shared by the findings that blame a zone. A level whose money falls short however it
// is spent gets other advice.
const std::string kAdvice =
    "; keep the zone out of reach until income is open, or price it beyond the start money behind a gated zone";

const std::vector<RuleCase>& RuleCases() {
    // The first row changes nothing, because the level as built already has the fault: 5 paid into
    // the finish leaves 25, and the machine's zone costs 30.
    static const std::vector<RuleCase> cases = {
        {"TheFinishInReachDrainsTheStartMoney",
         [](Files&) {},
         {"content/levels/A.json: /nodes/0/children/7/components/0/fields/unlockMoney: A/Finish (LevelZone): the player can spend what the level starts with so that no income ever opens: paying 5 into \"Finish\" leaves 25 of the 30 its 6 placed notes are worth, and neither income nor a win is in reach: the cheapest way to either needs 30 (opening \"MachineUnlock\")" +
          kAdvice}},
        {"TheFinishBehindTheMachine", [](Files& f) { Move(f, LevelZoneNode, At(f, MachineWing)); }, {}},
        {"IncomeFromTheStart",
         [](Files& f) {
             json& wing = At(f, MachineWing);
             wing["active"] = true;
         },
         {}},
        {"TooLittleEvenSpentWell",
         [](Files& f) {
             Move(f, LevelZoneNode, At(f, MachineWing));
             // All the notes bring 30, so 35 is out of reach even when nothing is wasted. No
             // single zone is to blame, and the finding names the level without a pointer.
             At(f, MachineUnlock)["components"][0]["fields"]["unlockMoney"] = 35;
         },
         {"content/levels/A.json: A: no income can ever open and the level cannot be won: the 30 its 6 placed notes are worth fall short, and the cheapest way to either needs 35 (opening \"MachineUnlock\"); place more notes or lower the prices on that way"}},
        {"AZoneThatOpensNothingUseful",
         [](Files& f) {
             Move(f, LevelZoneNode, At(f, MachineWing));
             Children(f).push_back(Wing("Garden", json::array()));
             // Becomes child 9, after its wing at 8. Paying 5 here leaves 25 of the 30 the machine
             // needs, and the garden brings no income in return.
             Children(f).push_back(Unlock("GardenUnlock", 10, "Garden"));
         },
         {"content/levels/A.json: /nodes/0/children/9/components/0/fields/unlockMoney: A/GardenUnlock (UnlockZone): the player can spend what the level starts with so that no income ever opens: paying 5 into \"GardenUnlock\" leaves 25 of the 30 its 6 placed notes are worth, and neither income nor a win is in reach: the cheapest way to either needs 30 (opening \"MachineUnlock\")" +
          kAdvice}},
        {"MoneySplitBetweenTheFinishAndTheMachine",
         [](Files& f) {
             // With 40 to spend, a finish at 20 and the machine at 30, either can be paid off
             // alone. Only 15 in the one and 25 in the other strands the player: nothing is left,
             // and the finish still wants 5.
             At(f, LevelZoneNode)["components"][0]["fields"]["unlockMoney"] = 20;
             At(f, Cash) = Notes("Cash", 8);
         },
         {"content/levels/A.json: /nodes/0/children/7/components/0/fields/unlockMoney: A/Finish (LevelZone): the player can spend what the level starts with so that no income ever opens: paying 15 into \"Finish\" and paying 25 into \"MachineUnlock\" leaves 0 of the 40 its 8 placed notes are worth, and neither income nor a win is in reach: the cheapest way to either needs 5 (paying off \"Finish\")" +
          kAdvice}},
        {"AZoneTheMachineGateKeepsShut",
         [](Files& f) {
             Move(f, LevelZoneNode, At(f, MachineWing));
             Children(f).push_back(Wing("Garden", json::array()));
             // The same layout as the garden at 10 above, but at 150, beyond the 30 the notes
             // bring, and no finding is expected. The finish at 400 in the first row is beyond the
             // start money too and is reported, so a high price alone does not decide it.
             Children(f).push_back(Unlock("GardenUnlock", 150, "Garden"));
         },
         {}},
        {"NotesBehindAZonePayTheWay",
         [](Files& f) {
             Move(f, LevelZoneNode, At(f, MachineWing));
             At(f, Cash) = Notes("Cash", 2);
             Children(f).push_back(Wing("Vault", json::array({Notes("Loot", 6)})));
             // Must come while the vault is still the last child. With the machine's zone inside,
             // the vault's zone is the only one in reach: its 10 takes both notes, and the 30
             // found behind it pays for the machine.
             Move(f, MachineUnlock, Children(f).back());
             Children(f).push_back(Unlock("VaultUnlock", 10, "Vault"));
         },
         {}},
        {"PayingTowardTheMachineBeforeTheNotesItNeeds",
         [](Files& f) {
             Move(f, LevelZoneNode, At(f, MachineWing));
             At(f, Cash) = Notes("Cash", 2);
             Children(f).push_back(Wing("Vault", json::array({Notes("Loot", 6)})));
             // Here the machine's zone stays in reach. Paying 5 into it leaves 5, too little for
             // the vault at 10, whose six notes would have paid the rest.
             Children(f).push_back(Unlock("VaultUnlock", 10, "Vault"));
         },
         {"content/levels/A.json: /nodes/0/children/6/components/0/fields/unlockMoney: A/MachineUnlock (UnlockZone): the player can spend what the level starts with so that no income ever opens: paying 5 into \"MachineUnlock\" leaves 5 of the 10 its 2 placed notes are worth, and neither income nor a win is in reach: the cheapest way to either needs 10 (opening \"MachineUnlock\" and \"VaultUnlock\")" +
          kAdvice}},
        {"UpgradesOnceTheMachineRunsBeforeTheBay",
         [](Files& f) {
             Move(f, LevelZoneNode, At(f, MachineWing));
             At(f, MachineUnlock)["components"][0]["fields"]["unlockMoney"] = 10;
             Children(f).push_back(Wing("BayWing", json::array()));
             Move(f, Bay, Children(f).back());
             // Index 8 is the bay's wing added above. The bay and its truck go in together, so the
             // machine alone opens no income.
             Move(f, BoxTruck, Children(f)[8]);
             Children(f).push_back(Unlock("BayUnlock", 20, "BayWing"));
             // Becomes child 10. The machine takes 10 of the 30, and 5 into the upgrade leaves 15,
             // short of the 20 the bay costs.
             Children(f).push_back(Node("Upgrades",
                                        {Component("UpgradeZone", {{"saveId", "upgrades"},
                                                                   {"upgradeObjects", {"settings/Stack"}},
                                                                   {"upgradeIconObjects", {"Icon"}}})},
                                        {Node("Icon")}));
             // The zone refers to this record as "settings/Stack", without the extension; the
             // upgrade's price is read from here.
             f["settings/Stack.json"] = {{"type", "SPlayerStackUpgrade"},
                                         {"fields", {{"unlockMoney", 20}, {"playerStackIncrease", 1}}}};
         },
         {"content/levels/A.json: /nodes/0/children/10/components/0/fields/upgradeObjects: A/Upgrades (UpgradeZone): the player can spend what the level starts with so that no income ever opens: opening \"MachineUnlock\", then paying 5 into \"Upgrades\" leaves 15 of the 30 its 6 placed notes are worth, and neither income nor a win is in reach: the cheapest way to either needs 20 (opening \"BayUnlock\")" +
          kAdvice}},
    };
    return cases;
}

class DeadEnd : public testing::TestWithParam<RuleCase> {};

// Compares the whole list of findings, so the rows that expect none also fail on any stray
// finding.
TEST_P(DeadEnd, IsFoundWithTheWayThere) {
    Files files = FinishInReach();
    GetParam().breakIt(files);
    EXPECT_EQ(Findings(files), GetParam().findings);
}

INSTANTIATE_TEST_SUITE_P(Table, DeadEnd, testing::ValuesIn(RuleCases()), RuleCaseName);

TEST(DeadEndRules, ALevelTooLargeToSearchSaysSo) {
    Files files = FinishInReach();
    // These 17 zones and the machine's own make 18, over the limit of 16; the finish is not
    // counted among them.
    for (int i = 0; i < 17; ++i) {
        const std::string id = "Room" + std::to_string(i);
        Children(files).push_back(Wing(id, json::array()));
        Children(files).push_back(Unlock(id + "Unlock", 10, id));
    }
    // The finish is still in reach in this level, yet the notice is the only finding expected: a
    // level too large is not searched in part.
    EXPECT_EQ(
        Findings(files),
        std::vector<std::string>{
            "content/levels/A.json: A: its economy was not searched for dead ends: 18 unlock zones, more than the 16 the search for dead ends takes"});
}

// The first level as it was before its finish went behind the machine's zone is refused; the
// stock content as it is passes (ContentCheckTest).
TEST(DeadEndRules, TheFirstLevelWithItsFinishInReachIsRefused) {
    const std::filesystem::path source(PACKYARD_SOURCE_DIR);
    engine::ContentFolderFiles read = engine::ReadContentFolder(source / "content");
    ASSERT_TRUE(read.errors.empty());
    // Guards the test against passing or failing for the wrong reason: it stays false when the
    // level is not in the folder, or when the fixture cannot be read and gives an empty text.
    bool replaced = false;
    for (engine::ContentFile& file : read.files) {
        if (file.path != "levels/Level1.json") continue;
        std::ifstream in(source / "tests/app/check/fixtures/Level1WithTheFinishInReach.json");
        file.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        replaced = !file.text.empty();
    }
    ASSERT_TRUE(replaced);
    // Runs the full content check on all the files, not just the one rule, so the single expected
    // text also means that nothing else is reported.
    const CheckResult result = CheckContentFiles(read.files);
    std::vector<std::string> texts;
    for (const CheckFinding& f : result.findings) texts.push_back(f.Text());
    // The content must load as well, so the finding comes from the level's economy and not from a
    // file that failed to parse.
    EXPECT_TRUE(result.load.Ok());
    EXPECT_EQ(
        texts,
        std::vector<std::string>{
            "content/levels/Level1.json: /nodes/0/children/7/overrides/0/fields/unlockMoney: Level1/LevelZone (LevelZone): the player can spend what the level starts with so that no income ever opens: paying 5 into \"LevelZone\" leaves 25 of the 30 its 6 placed notes are worth, and neither income nor a win is in reach: the cheapest way to either needs 30 (opening \"MachineUnlock\")" +
            kAdvice});
}

}  // namespace
