// The content rules of the box drop areas and the package machine, on a small level: room for
// the largest pay-out and the largest need, and the machine's save keys.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "app/check/CheckContext.h"
#include "app/check/rules/ContentRules.h"
#include "app/types/ContentTypes.h"
#include "engine/content/ContentLoader.h"

namespace {
using nlohmann::json;

// Builds tiny levels as JSON, loads them through the real content loader and compares the finding
// texts of one rule with those expected. Findings is the path both tests share: register types,
// load, run the rule, judge the collected keys if asked, gather the texts. Ids are plain strings
// used twice, once in a component's field and once on the node it refers to, so both sides must be
// built from the same prefix and count. The defaults of Bay only just pass, and a case changes as
// little as it needs.
json Ids(const std::string& prefix, int count) {
    json ids = json::array();
    for (int i = 0; i < count; ++i) ids.push_back(prefix + std::to_string(i));
    return ids;
}
// Gives every id a node, so that the references in a position list have something to resolve to.
json Nodes(const json& ids) {
    json nodes = json::array();
    for (const json& id : ids) nodes.push_back({{"id", id}, {"name", id}});
    return nodes;
}

// A bay whose truck wants 3 to 5 boxes and pays 2 notes per box: 10 notes at most.
struct Bay {
    int moneyPositions = 10;
    // One place for each box of the largest need, 5.
    int boxPlaces = 5;
    // Passed on as NeedsInterval, whose upper end is one more than the largest need: {3, 6} wants
    // 3, 4 or 5 boxes. Equal ends are the exception: {4, 4} always wants 4.
    std::array<int, 2> needs = {3, 6};  // lowest and highest
    bool truck = true;
};

// The area names the truck by id, and the two are siblings. With truck set to false only the
// reference becomes null; the truck node is still in the level.
json BayNodes(const Bay& bay) {
    json area = {{"name", "Bay"},
                 {"components", json::array({{{"type", "BoxDropArea"},
                                              {"fields",
                                               {{"boxTruck", bay.truck ? json("truck") : json(nullptr)},
                                                {"boxDropAreaSettings", "settings/BoxDrop"},
                                                {"moneyPositions", Ids("money", bay.moneyPositions)}}}}})},
                 {"children", Nodes(Ids("money", bay.moneyPositions))}};
    json truck = {
        {"id", "truck"},
        {"name", "Truck"},
        {"components",
         json::array({{{"type", "BoxTruck"}, {"fields", {{"boxPositions", Ids("place", bay.boxPlaces)}}}}})},
        {"children", Nodes(Ids("place", bay.boxPlaces))}};
    return json::array({area, truck});
}

// The area's id is made from the name, so machines with different names keep their ids apart even
// when a test gives them the same saveId.
json Machine(const std::string& name, const std::string& saveId) {
    return {
        {"name", name},
        {"components", json::array({{{"type", "PackageMachine"},
                                     {"fields", {{"saveId", saveId}, {"boxCollectArea", name + "Area"}}}}})},
        {"children", json::array({{{"id", name + "Area"},
                                   {"name", "Boxes"},
                                   {"components", json::array({{{"type", "BoxCollectArea"}}})}}})}};
}

// The one root node carries the level's name, which is why object paths in findings start with it,
// as in "A/Bay".
json Level(const std::string& name, json children) {
    return {{"nodes", json::array({{{"name", name}, {"children", std::move(children)}}})}};
}

// The collecting rules only add keys to the context; judgeKeys runs the comparison afterwards,
// when all are in. A load error fails the test but does not stop it, so the rule still runs on
// what was loaded. The rule is a plain function pointer, which a lambda fits only if it captures
// nothing.
std::vector<std::string> Findings(const std::map<std::string, json>& files, void (*rule)(CheckContext&),
                                  bool judgeKeys = false) {
    RegisterContentTypes();
    engine::ResourceStore store;
    std::vector<engine::ContentFile> content;
    for (const auto& [path, doc] : files) content.push_back({path, doc.dump()});
    const engine::ContentReport report = engine::ContentLoader(store).Load(content);
    for (const engine::ContentError& e : report.errors) ADD_FAILURE() << e.Text();
    // The second argument is the folder name that findings put before a file's path.
    CheckContext check(store, "content");
    rule(check);
    if (judgeKeys) CheckSaveKeysUnique(check);
    std::vector<std::string> texts;
    for (const CheckFinding& f : check.Findings()) texts.push_back(f.Text());
    return texts;
}

// MoneyTemplate may be null here, as the "enough" case expects no finding from this rule.
std::vector<std::string> BayFindings(const Bay& bay) {
    return Findings({{"settings/BoxDrop.json",
                      {{"type", "SBoxDropAreaSettings"},
                       {"fields",
                        {{"MoneyTemplate", nullptr},
                         {"NeedsInterval", {bay.needs[0], bay.needs[1]}},
                         {"MoneyFactor", 2}}}}},
                     {"levels/A.json", Level("A", BayNodes(bay))}},
                    CheckBoxDropAreas);
}

const std::string kBay = "content/levels/A.json: A/Bay (BoxDropArea): ";

TEST(BoxDropAreaRules, RoomForTheLargestPayOutAndTheLargestNeed) {
    struct Case {
        const char* name;
        Bay bay;
        std::vector<std::string> findings;
    };
    // The largest need sets both limits. Need 5 at 2 notes a box takes 10 money positions and 5
    // places, so 9 or 4 is one short. With {4, 4} the need is 4, and 8 positions and 4 places are
    // enough.
    const Case cases[] = {
        {"enough", {}, {}},
        {"one money position short",
         {.moneyPositions = 9},
         {kBay +
          "moneyPositions holds 9 node(s), but a truck wanting 5 boxes pays 10 notes (MoneyFactor 2); notes beyond the list would share its nodes"}},
        {"one box place short",
         {.boxPlaces = 4},
         {kBay +
          "its truck \"Truck\" has 4 boxPositions, but it may want 5 boxes; every box needs a place of its own on the truck"}},
        {"a range of one need", {.moneyPositions = 8, .boxPlaces = 4, .needs = {4, 4}}, {}},
        {"no truck",
         {.truck = false},
         {kBay + "boxTruck is null; the bay loads that truck and pays out when it is full"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BayFindings(c.bay), c.findings);
    }
}

TEST(MachineRules, SaveKeysAreTheSaveIdAndItsBoxCountPerLevel) {
    const std::vector<std::string> sound =
        Findings({{"levels/A.json", Level("A", json::array({Machine("Machine", "machine")}))},
                  {"levels/B.json", Level("B", json::array({Machine("Machine", "machine")}))}},
                 CollectMachineSaveKeys, true);
    EXPECT_EQ(sound, std::vector<std::string>{})
        << "one level plays at a time; a won level's save is deleted";

    // The game's keys are collected first, so the game counts as the owner of "MoneyKey" and the
    // machine is the one reported. Second repeats both keys of Machine, "machine" and
    // "machineBoxCount", and gets two findings; Machine, the first user, gets none.
    const std::vector<std::string> clash = Findings(
        {{"levels/A.json",
          Level("A", json::array({Machine("Machine", "machine"), Machine("Second", "machine"),
                                  Machine("Third", "MoneyKey")}))}},
        [](CheckContext& check) {
            CollectGameSaveKeys(check);
            CollectMachineSaveKeys(check);
        },
        true);
    EXPECT_EQ(
        clash,
        (std::vector<std::string>{
            "content/levels/A.json: A/Second (PackageMachine) saveId: save key \"machine\" is used by content/levels/A.json: A/Machine (PackageMachine) saveId as well; all save keys share one namespace",
            "content/levels/A.json: A/Second (PackageMachine) saveId + \"BoxCount\": save key \"machineBoxCount\" is used by content/levels/A.json: A/Machine (PackageMachine) saveId + \"BoxCount\" as well; all save keys share one namespace",
            "content/levels/A.json: A/Third (PackageMachine) saveId: save key \"MoneyKey\" is used by the game itself, for the wallet as well; all save keys share one namespace"}));

    // The collector reports an empty saveId itself, so the keys need not be judged here.
    EXPECT_EQ(
        Findings({{"levels/A.json", Level("A", json::array({Machine("Machine", "")}))}},
                 CollectMachineSaveKeys),
        std::vector<std::string>{
            "content/levels/A.json: A/Machine (PackageMachine): saveId is empty; the machine saves its record and its waiting boxes under it"});
}

}  // namespace
