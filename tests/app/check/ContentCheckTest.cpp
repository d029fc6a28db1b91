// The content check on small fixtures: a sound set passes, and each broken rule gives one
// finding naming the file and the object. The stock content passes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <ostream>

#include "app/check/CheckContext.h"
#include "app/check/ContentCheck.h"
#include "app/check/rules/ContentRules.h"
#include "app/types/ContentTypes.h"
#include "engine/content/ContentLoader.h"
#include "tests/support/MoneyRecord.h"
#include "tests/support/TempFolder.h"

namespace {
using nlohmann::json;
using Files = std::map<std::string, json>;

// Starts from a small content set that keeps every rule, breaks one thing in a fresh copy and
// expects exactly one finding. SoundFiles builds the set as a map from path to JSON; AsContent
// turns it into loader input, while WriteFolder puts it on disk for the tests of links, exit
// status and printed output. Texts joins load errors and rule findings into one list, so an
// unexpected extra message fails a test too. Rules that judge collected save keys and prices get
// their values directly through the CollectedValues fixture.
json Record(const char* type, json fields) {
    return {{"type", type}, {"fields", std::move(fields)}};
}
// Templates and levels made here have a single root node, so a case can reach it as nodes[0].
json Root(json node) {
    return {{"nodes", json::array({std::move(node)})}};
}

// Levels are named by path without the .json ending, as all references between content files are
// here.
json LevelManagerNode(json levels) {
    return {{"name", "Managers"},
            {"components",
             json::array({{{"type", "LevelManager"}, {"fields", {{"levels", std::move(levels)}}}}})}};
}

// A carried object of a kind ("Box" = 0 or "Item" = 1), standing half a unit high in a tower.
json Carried(const char* kind, int stackType) {
    return {{"name", kind},
            {"components", json::array({Record(kind, {{"stackType", stackType}, {"verticalOffset", 0.5}})})}};
}

// An item: a tray shown only while it is carried (its first child), and its body.
json Part(const char* name, int mesh) {
    return {{"name", name}, {"components", json::array({Record("RendererPart", {{"mesh", mesh}})})}};
}
// Child order matters. The first child is shown only while the item is carried, so the tray comes
// first and the body, second, keeps the item visible while it rests in an area.
json ItemNode() {
    json item = Carried("Item", 1);
    item["components"].push_back(Record("Renderer", {{"mesh", 6}, {"colors", {{1, 1, 1, 1}}}}));
    item["children"] = json::array({Part("Tray", 0), Part("Body", 1)});
    return item;
}

// The motor gets an id because PlayerMover refers to it by that id from a field on the same node.
json PlayerNode() {
    return {{"name", "Player"},
            {"components",
             json::array({{{"type", "CharacterMotor"}, {"id", "motor"}},
                          Record("PlayerMover", {{"playerMovementSettings", "settings/PlayerMovement"},
                                                 {"characterMotor", "motor"}}),
                          Record("PlayerStackOrderer", {{"playerStackSettings", "settings/PlayerStack"},
                                                        {"followStrength", 1},
                                                        {"followRotationStrength", 1}})})}};
}

// A small set that keeps every rule.
Files SoundFiles() {
    // Returned by value, so each test can break its own copy. The cases rely on the layout: the
    // level manager is node 0 of scene.json and the item is node 0 of its template. The values
    // depend on each other as well; a record removed or renamed here would leave references to it
    // open and add findings to every case.
    return {
        {"settings/Money.json", Record("SMoneySettings", MoneySettingsFields(5))},
        {"settings/BoxDrop.json",
         Record("SBoxDropAreaSettings",
                {{"MoneyTemplate", "templates/Money"}, {"NeedsInterval", {3, 6}}, {"MoneyFactor", 2}})},
        {"settings/BoxCollect.json", Record("SBoxCollectAreaSettings", {{"BoxTemplate", "templates/Box"}})},
        {"settings/Machine.json", Record("SPackageMachineSettings", {{"RollSpeed", 0.5},
                                                                     {"MoveDuration", 0.8},
                                                                     {"MoveEase", "Linear"},
                                                                     {"MaxBoxCount", 16},
                                                                     {"BoxTemplate", "templates/Box"},
                                                                     {"BoxingHeight", 1.5},
                                                                     {"BoxingDuration", 0.3},
                                                                     {"BoxingEase", "OutBounce"}})},
        {"settings/Truck.json", Record("STruckSettings", {{"ItemCount", 8},
                                                          {"MoveDuration", 2},
                                                          {"WaitDuration", 1.5},
                                                          {"ComingEase", "OutQuad"},
                                                          {"LeavingEase", "InQuad"},
                                                          {"TruckColors", {{1, 0, 0, 1}}}})},
        {"settings/Items.json", Record("SItemListSettings", {{"Items", {"templates/Item"}}})},
        {"settings/PlayerMovement.json",
         Record("SPlayerMovementSettings", {{"MoveSpeed", 1}, {"RotationSpeed", 10}})},
        {"settings/PlayerStack.json", Record("SPlayerStackSettings", {{"StackMaxTextShowDuration", 1},
                                                                      {"StackRowLimit", 1},
                                                                      {"StackBaseOffset", {0, 1, 0}},
                                                                      {"MaxStackLimit", 12},
                                                                      {"StackLimit", 5},
                                                                      {"StackCollectInterval", 0.1},
                                                                      {"StackCollectDuration", 0.3},
                                                                      {"StackCollectHeight", 1},
                                                                      {"StackCollectEase", "OutQuad"},
                                                                      {"StackDropInterval", 0.1},
                                                                      {"StackDropDuration", 0.3},
                                                                      {"StackDropHeight", 1},
                                                                      {"StackDropEase", "OutQuad"}})},
        {"templates/Box.json", Root(Carried("Box", 0))},
        {"templates/Money.json", Root({{"name", "Money"}})},
        {"templates/Item.json", Root(ItemNode())},
        {"levels/A.json", Root({{"name", "A"}})},
        {"levels/B.json", Root({{"name", "B"}})},
        {"scene.json", {{"nodes", json::array({LevelManagerNode({"levels/A", "levels/B"}), PlayerNode()})}}},
    };
}

// The map is sorted, so the loader gets the files in path order on every run.
std::vector<engine::ContentFile> AsContent(const Files& files) {
    std::vector<engine::ContentFile> out;
    for (const auto& [path, doc] : files) out.push_back({path, doc.dump()});
    return out;
}

void WriteFolder(const std::filesystem::path& content, const Files& files) {
    // Folders are made first because opening an output stream does not create them. The stream is
    // a temporary, so the file is closed and complete at the end of its statement.
    for (const auto& [path, doc] : files) {
        std::filesystem::create_directories((content / path).parent_path());
        std::ofstream(content / path) << doc.dump();
    }
}

// Load errors come first, then findings; comparisons of the whole list depend on this order.
std::vector<std::string> Texts(const CheckResult& result) {
    std::vector<std::string> out;
    for (const engine::ContentError& e : result.load.errors) out.push_back(e.Text());
    for (const CheckFinding& f : result.findings) out.push_back(f.Text());
    return out;
}

struct RuleCase {
    std::string name;
    // A plain function pointer, so the lambdas in the table cannot capture; they change only the
    // files they are given.
    void (*breakIt)(Files& files);
    // The full text of the one message expected, path and object included.
    std::string finding;
};
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.name;
}

// The file must be one that SoundFiles holds: operator[] on the map would otherwise add a new
// entry without a type.
void SetField(Files& files, const char* file, const char* field, json value) {
    files[file]["fields"][field] = std::move(value);
}

// Built on the first call and kept, so it does not depend on the order in which globals are set
// up. Each entry must break one rule and leave the others whole. For example, "OneLevel" still
// lists a real level, so only the length of the list is wrong.
const std::vector<RuleCase>& RuleCases() {
    static const std::vector<RuleCase> cases = {
        {"OneLevel", [](Files& f) { f["scene.json"]["nodes"][0] = LevelManagerNode({"levels/A"}); },
         "content/scene.json: Managers (LevelManager): levels lists 1 level(s); it needs at least 2, since the first level leaves the list once every level has been played"},
        {"TemplateListedAsLevel",
         [](Files& f) {
             // Two entries keep the list long enough, so only the kind of the second is wrong. The
             // finding counts from 0 and calls it entry 1.
             f["scene.json"]["nodes"][0] = LevelManagerNode({"levels/A", "templates/Box"});
         },
         "content/scene.json: Managers (LevelManager): levels entry 1 is \"templates/Box\", which is not a level (levels are the files below levels/)"},
        {"NoLevelManager",
         [](Files& f) {
             // Keeps the node and drops its component, so the other nodes stay where they were.
             f["scene.json"]["nodes"][0] = {{"name", "Managers"}};
         },
         "content/scene.json: scene: no LevelManager in the main scene, so no level is ever played"},
        {"SecondLevelManager",
         [](Files& f) {
             // Appended after the first manager, so the finding is for this one. Both nodes have
             // the same name, and the text alone does not tell them apart.
             f["scene.json"]["nodes"].push_back(LevelManagerNode({"levels/A", "levels/B"}));
         },
         "content/scene.json: Managers (LevelManager): a second LevelManager in the main scene; there must be exactly one"},
        {"LevelManagerInALevel",
         [](Files& f) {
             // The main scene keeps its own manager, so the rule that it has exactly one still
             // holds and only the level is reported.
             f["levels/B.json"]["nodes"][0]["children"] =
                 json::array({LevelManagerNode({"levels/A", "levels/B"})});
         },
         "content/levels/B.json: B/Managers (LevelManager): a LevelManager inside a level; the level manager lives in the main scene for the whole run"},
        {"NoMoneyRecord", [](Files& f) { f.erase("settings/Money.json"); },
         "content/settings: SMoneySettings: no SMoneySettings record; the game reads exactly one (\"No singleton found\")"},
        {"SecondMoneyRecord", [](Files& f) { f["settings/Money2.json"] = f["settings/Money.json"]; },
         "content/settings/Money2.json: SMoneySettings: a second SMoneySettings record besides \"settings/Money\"; the game reads exactly one (\"There is more than one assets\")"},
        {"NoteWorthNothing", [](Files& f) { SetField(f, "settings/Money.json", "MoneyValue", 0); },
         "content/settings/Money.json: SMoneySettings: MoneyValue is 0; a note must be worth at least 1, and every price is a multiple of it"},
        {"ZeroSpeedUpOfReaimedNotes",
         [](Files& f) { SetField(f, "settings/Money.json", "UISpeedIncreaseFactor", 0); },
         "content/settings/Money.json: SMoneySettings: UISpeedIncreaseFactor is 0; it divides the flight time of a re-aimed note, so it must be positive"},
        {"NegativeTransferSpeedUp",
         [](Files& f) { SetField(f, "settings/Money.json", "MoneyTransferSpeedFactor", -1); },
         "content/settings/Money.json: SMoneySettings: MoneyTransferSpeedFactor is -1; it divides the wait between two notes paid into a zone, so it must be positive"},
        {"NeedOfNoBox",
         [](Files& f) {
             // The ends are in order, 0 below 4, so only the smallest need is wrong.
             SetField(f, "settings/BoxDrop.json", "NeedsInterval", {0, 4});
         },
         "content/settings/BoxDrop.json: SBoxDropAreaSettings: NeedsInterval is (0, 4); x, the smallest need, must be at least 1, or a truck that wants no box never leaves"},
        {"NeedsBackwards",
         [](Files& f) {
             // 5 is a valid smallest need, so only the order of the ends is wrong.
             SetField(f, "settings/BoxDrop.json", "NeedsInterval", {5, 3});
         },
         "content/settings/BoxDrop.json: SBoxDropAreaSettings: NeedsInterval is (5, 3); y, one more than the largest need, must not be below x (x = y always wants x)"},
        {"TruckPaysNothing", [](Files& f) { SetField(f, "settings/BoxDrop.json", "MoneyFactor", 0); },
         "content/settings/BoxDrop.json: SBoxDropAreaSettings: MoneyFactor is 0; a filled truck must pay at least one note per box"},
        {"NoTruckColours", [](Files& f) { SetField(f, "settings/Truck.json", "TruckColors", json::array()); },
         "content/settings/Truck.json: STruckSettings: TruckColors is empty; a truck is painted with one of them on every visit"},
        {"NoItems", [](Files& f) { SetField(f, "settings/Items.json", "Items", json::array()); },
         "content/settings/Items.json: SItemListSettings: Items is empty; an item truck unloads one of them per item"},
        {"ItemWithoutChild", [](Files& f) { f["templates/Item.json"]["nodes"][0].erase("children"); },
         "content/templates/Item.json: Item: an Item without a child node; its first child is what shows only while it is carried, hidden while it rests in an area"},
        {"ItemDrawnOnlyWhenCarried",
         [](Files& f) {
             json& item = f["templates/Item.json"]["nodes"][0];
             // Puts tray and body under one new node. The old children are copied into the new
             // array before the assignment replaces them. Model is then the first and only child,
             // and nothing drawn is left outside it.
             item["children"] = json::array({{{"name", "Model"}, {"children", item["children"]}}});
         },
         "content/templates/Item.json: Item: every part it draws is under its first child Model, which is hidden while the item rests in an area: it would be invisible there"},
        {"MachineWithoutBox", [](Files& f) { SetField(f, "settings/Machine.json", "BoxTemplate", nullptr); },
         "content/settings/Machine.json: SPackageMachineSettings: BoxTemplate is null; the package machine makes its boxes from it"},
        {"NotesWithoutTemplate",
         [](Files& f) { SetField(f, "settings/BoxDrop.json", "MoneyTemplate", nullptr); },
         "content/settings/BoxDrop.json: SBoxDropAreaSettings: MoneyTemplate is null; a filled box truck pays out notes made from it"},
        {"PanelWithoutKind",
         [](Files& f) {
             // Two panels with one kind: entry 0 is valid and entry 1 has no partner. The ids let
             // the panels list refer to the child nodes.
             f["scene.json"]["nodes"].push_back(
                 {{"name", "UI"},
                  {"children",
                   json::array({{{"id", "win"}, {"name", "Win"}}, {{"id", "hud"}, {"name", "Hud"}}})},
                  {"components",
                   json::array({Record("UIManager", {{"panels", {"win", "hud"}}, {"panelTypes", {3}}})})}});
         },
         "content/scene.json: UI (UIManager): panelTypes entry 1 is missing or no panel kind (0 None, 1 All, 2 Gameplay, 3 Win, 4 Tutorial, 5 Joystick); panels and panelTypes are read pairwise, so they must be as long"},
        {"BrokenFile", [](Files& f) { SetField(f, "settings/Truck.json", "ItemCount", "eight"); },
         "content/settings/Truck.json: /fields/ItemCount: expected a whole number from -2147483648 to 2147483647"},
    };
    return cases;
}

TEST(ContentCheck, ASoundSetPasses) {
    const CheckResult result = CheckContentFiles(AsContent(SoundFiles()));
    EXPECT_TRUE(result.Ok()) << testing::PrintToString(Texts(result));
}

class BrokenRule : public testing::TestWithParam<RuleCase> {};

// Comparing with a list of one also proves that a break has no follow-up messages. In "BrokenFile"
// the truck record fails to load, and that load error must be the only text.
TEST_P(BrokenRule, IsReportedWithItsFileAndObject) {
    Files files = SoundFiles();
    GetParam().breakIt(files);
    const CheckResult result = CheckContentFiles(AsContent(files));
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(Texts(result), std::vector<std::string>{GetParam().finding});
}

// The case name ends the test name, so it must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Table, BrokenRule, testing::ValuesIn(RuleCases()),
                         [](const testing::TestParamInfo<RuleCase>& param) { return param.param.name; });

// Save keys and prices come from components of later subsystems; their judging rules are
// exercised here with keys and prices handed in directly.
class CollectedValues : public testing::Test {
protected:
    // The context is made while the store is still empty; the body then loads the files, and the
    // rules run later, in the tests. EXPECT_TRUE is used because the fatal asserts return from the
    // function, which a constructor does not allow.
    CollectedValues() {
        RegisterContentTypes();
        EXPECT_TRUE(engine::ContentLoader(_store).Load(AsContent(SoundFiles())).Ok());
    }
    // Must stay declared before _check, whose initializer uses it.
    engine::ResourceStore _store;
    CheckContext _check{_store, "content"};
};

TEST_F(CollectedValues, EverySaveKeyIsUsedOnce) {
    // Called before the zones are added, so that "MoneyKey" belongs to the game and the zone is
    // the one reported.
    CollectGameSaveKeys(_check);
    _check.AddSaveKey("zone1", {"content/levels/A.json", "A/Zone1 (UnlockZone)"});
    _check.AddSaveKey("MoneyKey", {"content/levels/A.json", "A/Zone2 (UnlockZone)"});
    // The second use of "zone1" is reported and names the first. Being in another level does not
    // excuse it, as these keys are handed in without any level of their own.
    _check.AddSaveKey("zone1", {"content/levels/B.json", "B/Zone1 (UnlockZone)"});
    CheckSaveKeysUnique(_check);
    std::vector<std::string> texts;
    for (const CheckFinding& f : _check.Findings()) texts.push_back(f.Text());
    EXPECT_EQ(
        texts,
        (std::vector<std::string>{
            "content/levels/A.json: A/Zone2 (UnlockZone): save key \"MoneyKey\" is used by the game itself, for the wallet as well; all save keys share one namespace",
            "content/levels/B.json: B/Zone1 (UnlockZone): save key \"zone1\" is used by content/levels/A.json: A/Zone1 (UnlockZone) as well; all save keys share one namespace"}));
}

TEST_F(CollectedValues, EveryPriceIsWholeNotes) {
    // MoneyValue is 5 in the sound set. 0, 5 and 120, which is 24 notes, pass; 12 leaves a rest of
    // 2; -5 divides evenly but is negative, so a test of the remainder alone would let it through.
    for (int amount : {0, 5, 120, 12, -5})
        _check.AddPrice(amount, "unlockMoney", {"content/levels/A.json", "A/Zone"});
    CheckPricesAreWholeNotes(_check);
    std::vector<std::string> texts;
    for (const CheckFinding& f : _check.Findings()) texts.push_back(f.Text());
    EXPECT_EQ(
        texts,
        (std::vector<std::string>{
            "content/levels/A.json: A/Zone: unlockMoney is 12; a price must be 0 or a positive whole multiple of MoneyValue 5, since money moves one note at a time",
            "content/levels/A.json: A/Zone: unlockMoney is -5; a price must be 0 or a positive whole multiple of MoneyValue 5, since money moves one note at a time"}));
}

TEST(ContentCheck, TheStockContentPasses) {
    const CheckResult result = CheckContentFolder(std::filesystem::path(PACKYARD_SOURCE_DIR) / "content");
    EXPECT_TRUE(result.Ok()) << testing::PrintToString(Texts(result));
    // A folder from which nothing was loaded could have no findings either; the count rules out
    // such an empty pass.
    EXPECT_GT(result.load.loadedAssets, 20u);
}

TEST(ContentCheck, TheExitStatusSaysWhetherAnythingIsWrong) {
    EXPECT_EQ(RunContentCheck(std::filesystem::path(PACKYARD_SOURCE_DIR) / "content"), 0);
    TempFolder temp;
    const std::filesystem::path content = temp.Path() / "content";
    WriteFolder(content, SoundFiles());
    { std::ofstream(content / "settings/Items.json") << "{"; }
    // The items file now holds a lone opening brace, which is not complete JSON. Its stream sits
    // in a block of its own, so the file is closed before the check reads it.
    EXPECT_EQ(RunContentCheck(content), 1);
    // A folder that does not exist gives the same status as broken content.
    EXPECT_EQ(RunContentCheck(temp.Path() / "nowhere"), 1);
}

// The loader passes over a link it cannot follow as if nothing were there; the check names it.
TEST(ContentCheck, ALinkThatLeadsNowhereIsAnError) {
    TempFolder temp;
    const std::filesystem::path content = temp.Path() / "content";
    WriteFolder(content, SoundFiles());
    // Moves the level out and links back to it. A link that can be followed counts as the file
    // itself; otherwise the level manager's reference to levels/B would add a message.
    std::filesystem::rename(content / "levels/B.json", temp.Path() / "B.json");
    std::filesystem::create_symlink(temp.Path() / "B.json", content / "levels/B.json");  // a good link
    // A relative target is resolved from the link's own folder, so this looks for
    // settings/Gone.json.
    std::filesystem::create_symlink("Gone.json", content / "settings/Truck2.json");
    // Points at itself, so following it never ends and the system gives up with the error quoted
    // below.
    std::filesystem::create_symlink("Loop.json", content / "settings/Loop.json");
    const CheckResult result = CheckContentFolder(content);
    // The links come out in path order, Loop before Truck2, though they were made the other way
    // round.
    EXPECT_EQ(
        Texts(result),
        (std::vector<std::string>{
            "content/settings/Loop.json: is a symbolic link to \"Loop.json\" that cannot be followed (Too many levels of symbolic links)",
            "content/settings/Truck2.json: is a symbolic link to \"Gone.json\", which does not exist"}));
}

// What the check prints quotes the content; a broken file's bytes reach the terminal escaped.
TEST(ContentCheck, PrintsTheBytesOfABrokenFileEscaped) {
    TempFolder temp;
    const std::filesystem::path content = temp.Path() / "content";
    WriteFolder(content, SoundFiles());
    {
        std::ofstream(content / "templates/Box.json")
            << R"({"nodes":[{"name":"Box","components":[{"type":"No\u001b[2J"}]}]})";
    }
    {
        // Here \xff is a real byte in the file. It is not valid UTF-8, so parsing itself fails and
        // the parser's message quotes what it read last.
        std::ofstream(content / "settings/Items.json")
            << "{\"type\": \"SItemListSettings\", \"fields\": {\"Items\": [\"\xff\"]}}";
    }
    testing::internal::CaptureStdout();
    // A non-fatal check, so the capture is still ended on the next line if it fails.
    EXPECT_EQ(RunContentCheck(content), 1);
    const std::string printed = testing::internal::GetCapturedStdout();
    // The doubled backslash stands for one printed backslash: the output must hold the four
    // characters \x1b.
    EXPECT_NE(printed.find("unknown component type \"No\\x1b[2J\""), std::string::npos) << printed;
    EXPECT_NE(printed.find("last read: '\"\\xff'"), std::string::npos) << printed;
    // Neither raw byte may appear anywhere in the output, not just in the two messages looked for
    // above.
    EXPECT_EQ(printed.find('\x1b'), std::string::npos);
    EXPECT_EQ(printed.find('\xff'), std::string::npos);
}

}  // namespace
