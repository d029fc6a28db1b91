// Broken content files and the error each gives: the file, the place in it and what was
// expected. A file with an error adds nothing to the store, and neither does a file that
// refers to it.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "engine/content/ContentPaths.h"
#include "engine/core/World.h"
#include "tests/engine/content/ContentTestSupport.h"

namespace {

// One row of the table: the files of a small content folder, given as path and text without
// touching the disk, and one error that loading them has to report. The error is compared whole,
// so a change of wording in the loader has to be made here too.
struct BrokenCase {
    std::string name;
    std::vector<engine::ContentFile> files;
    std::string error;  // the whole text of one reported error
};
// Makes GoogleTest print the case's name in its messages instead of the bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

// A sound camera record that gives all eight fields of its type. The tests use it where a file has
// to load without error: as an asset of the wrong type to point at, as the record that survives
// beside broken files, and as the one that is loaded twice.
const char* kCamera = R"({"type": "SCameraSettings", "fields": {
    "CameraOffset": [0, 10, -8], "CameraRotation": [50, 0, 0], "OffsetFactorIncrease": 0.5,
    "FloorMargin": 1, "BottomRow": 0.1, "TopRow": 0.9, "FollowRow": 0.4, "MaxHeight": 60}})";

// Wraps an empty node in `depth` others, so the template has depth + 1 nodes in a single line of
// descent. A depth of 1 gives {"nodes": [{"children": [{}]}]}. The two loops must run equally
// often, or the brackets would not match and the case would test a parse error instead of the
// nesting limit.
std::string DeepNodes(int depth) {
    std::string text = R"({"nodes": [)";
    for (int i = 0; i < depth; ++i) text += R"({"children": [)";
    text += "{}";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text + "]}";
}

// Makes a root whose children are `children` copies of the same JSON text, with a comma before
// each but the first. Two copies of {} give {"nodes": [{"children": [{}, {}]}]}. The child may be
// an instance of another template, which lets a short file stand for very many nodes.
std::string WideNode(int children, const std::string& child) {
    std::string text = R"({"nodes": [{"children": [)";
    for (int i = 0; i < children; ++i) text += (i ? ", " : "") + child;
    return text + "]}]}";
}

// Gives the place of the node `depth` levels below the root of a DeepNodes template, in the form
// the loader's errors use: a depth of 2 gives /nodes/0/children/0/children/0. The nesting case
// expects a depth of 65, the first level past the 64 allowed, although its template goes down to
// 70.
std::string DeepPath(int depth) {
    std::string path = "/nodes/0";
    for (int i = 0; i < depth; ++i) path += "/children/0";
    return path;
}

// The table lives in a function and is built on the first call, so it is ready when the suite
// below asks for it, and the reference returned stays valid for the whole run. The names become
// test names and must be unique and free of spaces and punctuation.
const std::vector<BrokenCase>& Cases() {
    // Places in the errors count from 0, so /components/1 is the second component, while a parse
    // error counts lines and columns from 1: in {"nodes": [} the stray brace is character 12. The
    // expansion case stays small in text but not in nodes: templates/A has 201, and 200 instances
    // of it below a root make 200 * 201 + 1 = 40201, over the limit of 20000. In the cycle case
    // the error sits in templates/B, whose instance of templates/A closes the ring.
    static const std::vector<BrokenCase> cases = {
        {"NotJson",
         {{"templates/Box.json", "{\"nodes\": [}"}},
         "content/templates/Box.json: parse error at line 1, column 12: syntax error while parsing value - unexpected '}'; expected '[', '{', or a literal"},
        {"KeyGivenTwice",
         {{"templates/Box.json", R"({"nodes": [{"name": "a", "components": [], "name": "b"}]})"}},
         "content/templates/Box.json: /nodes/0/name: the key \"name\" is given twice"},
        {"WrongValueType",
         {{"templates/Box.json", R"({"nodes": [{"components": [
            {"type": "LinkProbe"}, {"type": "LinkProbe", "fields": {"offset": [1, 2]}}]}]})"}},
         "content/templates/Box.json: /nodes/0/components/1/fields/offset: expected an array of 3 numbers"},
        {"UnknownComponentType",
         {{"templates/Box.json", R"({"nodes": [{"components": [{"type": "LinkProbee"}]}]})"}},
         "content/templates/Box.json: /nodes/0/components/0/type: unknown component type \"LinkProbee\" (did you mean \"LinkProbe\"?)"},
        {"RecordTypeAsComponent",
         {{"templates/Box.json", R"({"nodes": [{"components": [{"type": "SCameraSettings"}]}]})"}},
         "content/templates/Box.json: /nodes/0/components/0/type: \"SCameraSettings\" is a settings record type; records are files of their own in settings/"},
        {"UnknownField",
         {{"templates/Box.json",
           R"({"nodes": [{"components": [{"type": "LinkProbe", "fields": {"cout": 2}}]}]})"}},
         "content/templates/Box.json: /nodes/0/components/0/fields/cout: unknown field \"cout\" of LinkProbe (did you mean \"count\"?); its fields are count, offset, node, peer, nodes, spawn, spawns"},
        {"UnknownNodeKey",
         {{"templates/Box.json", R"({"nodes": [{"chidren": []}]})"}},
         "content/templates/Box.json: /nodes/0/chidren: unknown key \"chidren\" (did you mean \"children\"?); a node has id, name, tag, active, position, rotation, scale, components, children"},
        {"BadColourInAList",
         {{"settings/Truck.json", R"({"type": "STruckSettings", "fields": {"ItemCount": 0, "MoveDuration": 2,
            "WaitDuration": 0, "ComingEase": "OutQuad", "LeavingEase": "InQuad",
            "TruckColors": [[1, 0, 0, 1], [1, 0, 0], [0, 0, 1, 1]]}})"}},
         "content/settings/Truck.json: /fields/TruckColors/1: expected a colour: an array of 4 numbers [r, g, b, a]"},
        {"FractionForAWholeNumber",
         {{"templates/Box.json",
           R"({"nodes": [{"components": [{"type": "LinkProbe", "fields": {"count": 1.5}}]}]})"}},
         "content/templates/Box.json: /nodes/0/components/0/fields/count: expected a whole number from -2147483648 to 2147483647"},
        {"ZeroQuaternion",
         {{"templates/Box.json", R"({"nodes": [{"rotation": [0, 0, 0, 0]}]})"}},
         "content/templates/Box.json: /nodes/0/rotation: expected a quaternion of non-zero length"},
        {"MissingAsset",
         {{"templates/Box.json",
           R"({"nodes": [{"components": [{"type": "LinkProbe", "fields": {"spawn": "templates/Crate"}}]}]})"}},
         "content/templates/Box.json: /nodes/0/components/0/fields/spawn: no asset \"templates/Crate\""},
        {"AssetPathWithExtension",
         {{"templates/Box.json",
           R"({"nodes": [{"components": [{"type": "LinkProbe", "fields": {"spawn": "templates/Box.json"}}]}]})"}},
         "content/templates/Box.json: /nodes/0/components/0/fields/spawn: no asset \"templates/Box.json\"; asset paths leave out \".json\""},
        {"AssetOfTheWrongType",
         {{"settings/Camera.json", kCamera},
          {"templates/Box.json",
           R"({"nodes": [{"components": [{"type": "LinkProbe", "fields": {"spawn": "settings/Camera"}}]}]})"}},
         "content/templates/Box.json: /nodes/0/components/0/fields/spawn: \"settings/Camera\" is a SCameraSettings, expected a Template"},
        {"NullInAnAssetList",
         {{"templates/Box.json",
           R"({"nodes": [{"components": [{"type": "LinkProbe", "fields": {"spawns": [null]}}]}]})"}},
         "content/templates/Box.json: /nodes/0/components/0/fields/spawns/0: expected the content path of a Template (\"templates/Box\")"},
        {"DanglingLocalReference",
         {{"templates/Box.json",
           R"({"nodes": [{"components": [{"type": "LinkProbe", "fields": {"node": "ghost"}}]}]})"}},
         "content/templates/Box.json: /nodes/0/components/0/fields/node: no node or component has the id \"ghost\" in this file"},
        {"ReferenceOfTheWrongType",
         {{"templates/Box.json", R"({"nodes": [{"children": [{"id": "plain"}], "components": [
            {"type": "LinkProbe", "fields": {"peer": "plain"}}]}]})"}},
         "content/templates/Box.json: /nodes/0/components/0/fields/peer: \"plain\" is a node without a LinkProbe component, expected a LinkProbe"},
        {"DuplicateId",
         {{"templates/Box.json", R"({"nodes": [{"children": [{"id": "a"}, {"id": "a"}]}]})"}},
         "content/templates/Box.json: /nodes/0/children/1/id: the id \"a\" is taken already, at /nodes/0/children/0/id"},
        {"IdWithASlash",
         {{"templates/Box.json", R"({"nodes": [{"id": "a/b"}]})"}},
         "content/templates/Box.json: /nodes/0/id: expected an id: a non-empty string without \"/\" or \"#\""},
        {"TwoRootNodes",
         {{"templates/Box.json", R"({"nodes": [{}, {}]})"}},
         "content/templates/Box.json: /nodes: expected exactly one node, the template's root"},
        {"MissingTemplate",
         {{"levels/L.json", R"({"nodes": [{"instance": "templates/Missing"}]})"}},
         "content/levels/L.json: /nodes/0/instance: no template \"templates/Missing\""},
        {"InstanceCycle",
         {{"templates/A.json", R"({"nodes": [{"instance": "templates/B"}]})"},
          {"templates/B.json", R"({"nodes": [{"children": [{"instance": "templates/A"}]}]})"}},
         "content/templates/B.json: /nodes/0/children/0/instance: instancing \"templates/A\" makes a cycle: templates/A -> templates/B -> templates/A"},
        {"OverrideTargetMissing",
         {{"templates/Slot.json", R"({"nodes": [{}]})"},
          {"levels/L.json",
           R"({"nodes": [{"instance": "templates/Slot", "overrides": [{"target": "nope", "active": false}]}]})"}},
         "content/levels/L.json: /nodes/0/overrides/0/target: no node or component has the id \"nope\" in \"templates/Slot\""},
        {"OverrideOfAMissingComponent",
         {{"templates/Slot.json", R"({"nodes": [{}]})"},
          {"levels/L.json",
           R"({"nodes": [{"instance": "templates/Slot", "overrides": [{"component": "LinkProbe", "fields": {}}]}]})"}},
         "content/levels/L.json: /nodes/0/overrides/0/component: the node \"Slot\" has no LinkProbe"},
        {"NodeValueOverriddenOnAComponent",
         {{"templates/Slot.json", R"({"nodes": [{"components": [{"type": "LinkProbe", "id": "p"}]}]})"},
          {"levels/L.json",
           R"({"nodes": [{"instance": "templates/Slot", "overrides": [{"target": "p", "position": [0, 1, 0]}]}]})"}},
         "content/levels/L.json: /nodes/0/overrides/0/position: \"position\" belongs to a node, and the target is a component"},
        {"NestingTooDeep",
         {{"templates/Deep.json", DeepNodes(70)}},
         "content/templates/Deep.json: " + DeepPath(65) + ": nodes nest more than 64 deep"},
        {"ExpandsTooFar",
         {{"templates/A.json", WideNode(200, R"({})")},
          {"templates/B.json", WideNode(200, R"({"instance": "templates/A"})")}},
         "content/templates/B.json: expands to more than 20000 nodes, counting every node of its nested instances"},
        {"UnknownRecordType",
         {{"settings/Money.json", R"({"type": "SMoneySetings", "fields": {}})"}},
         "content/settings/Money.json: /type: unknown settings record type \"SMoneySetings\" (did you mean \"SMoneySettings\"?)"},
        {"ComponentTypeAsRecord",
         {{"settings/Manager.json", R"({"type": "LevelManager", "fields": {}})"}},
         "content/settings/Manager.json: /type: \"LevelManager\" is a component type; components belong to nodes of templates, levels or the scene"},
        {"RecordFieldLeftOut",
         {{"settings/Camera.json",
           R"({"type": "SCameraSettings", "fields": {"CameraOffset": [0, 1, 0], "CameraRotation": [0, 0, 0],
               "FloorMargin": 1, "BottomRow": 0.1, "TopRow": 0.9, "FollowRow": 0.4, "MaxHeight": 60}})"}},
         "content/settings/Camera.json: /fields: missing field \"OffsetFactorIncrease\": a settings record gives every field of SCameraSettings"},
        {"RecordWithoutFields",
         {{"settings/Camera.json", R"({"type": "SCameraSettings"})"}},
         "content/settings/Camera.json: /fields: expected an object of field values"},
        {"UnknownEase",
         {{"settings/Snap.json", R"({"type": "SCollectObjectSnapSettings", "fields": {
            "ObjectSnapDuration": 0.2, "ObjectSnapJumpPower": 1, "ObjectSnapEase": "OutBackk"}})"}},
         "content/settings/Snap.json: /fields/ObjectSnapEase: expected the name of an ease, such as \"Linear\" or \"OutBack\""},
        {"RecordNamedByAFile",
         {{"settings/Box.json",
           R"({"type": "SBoxCollectAreaSettings", "fields": {"BoxTemplate": "templates/Box"}})"},
          {"templates/Box.json", "not json"}},
         "content/settings/Box.json: /fields/BoxTemplate: \"templates/Box\" did not load (see content/templates/Box.json)"},
        {"NotAContentFile",
         {{"notes/Level1.json", "{}"}},
         "content/notes/Level1.json: not a content file: content is scene.json and the .json files below settings/, templates/ and levels/"},
    };
    return cases;
}

// The fixture holds nothing, as each test makes its own world; it is there to carry the parameter.
class BrokenContent : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenContent, GivesAnErrorNamingTheFileAndThePlace) {
    // Every case starts with an empty store, so an asset loaded by one row cannot satisfy a
    // reference in another or be taken for a second load.
    engine::World world;
    auto& store = world.AddSystem<engine::ResourceStore>();
    const std::vector<std::string> errors = ErrorTexts(LoadFiles(store, GetParam().files));
    // The expected error has to be among those reported, and others may stand beside it.
    // RecordNamedByAFile needs this: the text "not json" gives templates/Box.json an error of its
    // own, next to the expected one about the record that names it.
    EXPECT_NE(std::find(errors.begin(), errors.end(), GetParam().error), errors.end())
        << "errors were:\n"
        << testing::PrintToString(errors);
    // "content/templates/Box.json: ..." names the broken file; sound files beside it may load.
    const std::string file = GetParam().error.substr(0, GetParam().error.find(": ")).substr(sizeof "content");
    // A path outside the known folders, such as notes/Level1.json, has no kind and so no asset
    // path to look up; for such a case the error text is all there is to check.
    if (engine::KindOfContentFile(file)) {
        // The store knows assets by their path without the extension: templates/Box.json is looked
        // up as templates/Box. Both lookups must find nothing, whichever of the two kinds the
        // broken file was meant to be.
        const std::string asset = engine::AssetPathOfFile(file);
        EXPECT_EQ(store.FindTemplate(asset), nullptr);
        EXPECT_EQ(store.FindSettings(asset), nullptr);
    }
}

// The case's name is used as the test's name, so a failing row can be found and run on its own,
// for example Table/BrokenContent.GivesAnErrorNamingTheFileAndThePlace/NotJson.
INSTANTIATE_TEST_SUITE_P(Table, BrokenContent, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<BrokenCase>& param) { return param.param.name; });

// Five files go in together: two sound ones, one with several mistakes, and a chain that rests on
// it. UsesBad has no mistake of its own but names Bad as an asset, and PlacesBad instances
// UsesBad, so the failure has to travel two steps.
TEST(BrokenContent, OneLoadReportsEveryErrorAndKeepsWhatIsSound) {
    engine::World world;
    auto& store = world.AddSystem<engine::ResourceStore>();
    engine::ContentReport report = LoadFiles(
        store,
        {
            {"settings/Camera.json", kCamera},
            {"templates/Good.json",
             R"({"nodes": [{"components": [{"type": "LinkProbe", "fields": {"count": 3}}]}]})"},
            {"templates/Bad.json", R"({"nodes": [{"components": [
                        {"type": "LinkProbe", "fields": {"count": "three", "offset": true}},
                        {"type": "Nothing"}]}]})"},
            {"templates/UsesBad.json",
             R"({"nodes": [{"components": [{"type": "LinkProbe", "fields": {"spawn": "templates/Bad"}}]}]})"},
            {"levels/PlacesBad.json", R"({"nodes": [{"instance": "templates/UsesBad"}]})"},
        });
    // The lists are compared in full, so this fixes the order of the errors and allows no extra
    // ones. They are grouped by file, levels before templates. Within Bad.json the unknown type of
    // component 1 comes before the field errors of component 0, so types are settled before field
    // values are read. PlacesBad is told about UsesBad, the file it names itself, and not about
    // Bad, where the trouble began.
    EXPECT_EQ(
        ErrorTexts(report),
        (std::vector<std::string>{
            "content/levels/PlacesBad.json: /nodes/0/instance: \"templates/UsesBad\" did not load (see content/templates/UsesBad.json)",
            "content/templates/Bad.json: /nodes/0/components/1/type: unknown component type \"Nothing\"",
            "content/templates/Bad.json: /nodes/0/components/0/fields/count: expected a whole number from -2147483648 to 2147483647",
            "content/templates/Bad.json: /nodes/0/components/0/fields/offset: expected an array of 3 numbers",
            "content/templates/UsesBad.json: /nodes/0/components/0/fields/spawn: \"templates/Bad\" did not load (see content/templates/Bad.json)",
        }));
    // Of the five files three fail, which leaves the camera record and templates/Good.
    EXPECT_EQ(report.loadedAssets, 2u);
    EXPECT_NE(store.FindSettings("settings/Camera"), nullptr);
    EXPECT_NE(store.FindTemplate("templates/Good"), nullptr);
    // The file with the mistakes and both files that depend on it, directly or through another,
    // must be absent; a half-built template in the store could otherwise be instanced.
    for (const char* failed : {"templates/Bad", "templates/UsesBad", "levels/PlacesBad"})
        EXPECT_EQ(store.FindTemplate(failed), nullptr) << failed;
}

// Loads the same record twice into one store. The second load has to be refused as a whole asset,
// with an error that names its path, rather than replace the first or stand beside it.
TEST(BrokenContent, AnAssetPathLoadsOnce) {
    engine::World world;
    auto& store = world.AddSystem<engine::ResourceStore>();
    // The first load must succeed, or the error expected from the second could not be put down to
    // the repetition.
    ASSERT_TRUE(LoadFiles(store, {{"settings/Camera.json", kCamera}}).Ok());
    EXPECT_EQ(ErrorTexts(LoadFiles(store, {{"settings/Camera.json", kCamera}})),
              (std::vector<std::string>{
                  "content/settings/Camera.json: the asset \"settings/Camera\" is already loaded"}));
    // One record and not two: the refused load added nothing, and the first one is still there.
    EXPECT_EQ(store.Settings().size(), 1u);
}

}  // namespace
