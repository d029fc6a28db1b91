// Where a finding points: the JSON pointer of a field in the file that writes it, through
// nested templates, their overrides and the instances' own nodes and components.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <ostream>

#include "app/check/CheckContext.h"
#include "app/types/ContentTypes.h"
#include "engine/content/ContentLoader.h"
#include "game/presentation/TutorialObject.h"
#include "platform/Physics.h"
#include "platform/SceneNode.h"
#include "tests/support/MoneyRecord.h"

namespace {
using nlohmann::json;

// Built once and kept for the whole run, because the loader and every CheckContext are given this
// same list, the latter by pointer.
const std::vector<engine::ContentFile>& Files() {
    static const std::vector<engine::ContentFile> files = [] {
        // A marker has no "fields" object at all, so a pointer to one of its fields has to stop at
        // the component.
        const json marker = {{"type", "TutorialObject"}};
        // The component id "deepMarker" lets a file further out address this component. The
        // level's target is "inner/deepMarker": the instance's id, then the component's, without
        // the node "deep" between them.
        const json inner = {{"nodes",
                             {{{"name", "Inner"},
                               {"components", {{{"type", "BoxCollider"}, {"fields", {{"isTrigger", true}}}}}},
                               {"children",
                                {{{"id", "deep"},
                                  {"name", "Deep"},
                                  {"components",
                                   {{{"type", "TutorialObject"},
                                     {"id", "deepMarker"},
                                     {"fields", {{"tutorialIndex", 1}}}}}}}}}}}}};
        // The root's own TutorialObject becomes component 0 of every instance, ahead of those an
        // instance adds. Its children come first too: "inner" is child 0 and "plain" is child 1.
        const json outer = {
            {"nodes",
             {{{"name", "Outer"},
               {"components", {{{"type", "TutorialObject"}, {"fields", {{"tutorialIndex", 2}}}}}},
               {"children",
                {{{"instance", "templates/Inner"}, {"id", "inner"}},
                 {{"id", "plain"}, {"name", "Plain"}, {"components", {marker}}}}}}}}};
        // The instance of Outer ends up with two TutorialObjects, the template's at 0 and its own
        // at 1, and its child "Own" follows the template's two as child 2. The three overrides
        // cover the ways to aim: by type on the instance's root, by a component's id, and by a
        // node's id with a type. The last has no fields, only "enabled".
        const json level = {
            {"nodes",
             {{{"name", "L"},
               {"children",
                {{{"name", "Direct"},
                  {"components",
                   {{{"type", "BoxCollider"}},
                    {{"type", "TutorialObject"}, {"fields", {{"tutorialIndex", 3}, {"tutorialType", 2}}}}}}},
                 {{"instance", "templates/Outer"},
                  {"id", "outer"},
                  {"components", {{{"type", "TutorialObject"}, {"fields", {{"tutorialIndex", 5}}}}}},
                  {"overrides",
                   {{{"component", "TutorialObject"}, {"fields", {{"tutorialIndex", 7}}}},
                    {{"target", "inner/deepMarker"}, {"fields", {{"tutorialType", 0}}}},
                    {{"target", "plain"}, {"component", "TutorialObject"}, {"enabled", false}}}},
                  {"children", {{{"name", "Own"}, {"components", {marker}}}}}}}}}}}};
        // With two root nodes, the blueprint's Root() stands above both, so the path {1} leads to
        // "Second". In the level, which has one root node, Root() is "L" itself and {0} is already
        // its first child.
        const json scene = {{"nodes", {{{"name", "First"}}, {{"name", "Second"}, {"components", {marker}}}}}};
        const json money = {{"type", "SMoneySettings"}, {"fields", MoneySettingsFields(5)}};
        return std::vector<engine::ContentFile>{{"templates/Inner.json", inner.dump()},
                                                {"templates/Outer.json", outer.dump()},
                                                {"levels/L.json", level.dump()},
                                                {"scene.json", scene.dump()},
                                                {"settings/Money.json", money.dump()}};
    }();
    return files;
}

// One lookup: walk `path` down from the root of `blueprint`, take the component at that index, and
// expect `where` for `field`. An empty `field` asks for the component itself. When the file does
// not write the field, `where` is the nearest enclosing place that it does write.
struct LocateCase {
    std::string name;
    std::string blueprint;
    std::vector<std::size_t> path;  // child indices from the blueprint's root
    std::size_t component;          // on that node
    std::string field;
    std::string where;
};
// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const LocateCase& c, std::ostream* os) {
    *os << c.name;
}

// The store is loaded once per suite and shared, since the tests only read from it.
class Locate : public testing::TestWithParam<LocateCase> {
protected:
    static void SetUpTestSuite() {
        // Types are registered before loading, as the loader has to resolve the type names in the
        // files.
        RegisterContentTypes();
        store = new engine::ResourceStore();
        const engine::ContentReport report = engine::ContentLoader(*store).Load(Files());
        for (const engine::ContentError& e : report.errors) ADD_FAILURE() << e.Text();
    }
    static void TearDownTestSuite() {
        delete store;
        // The suite with parameters and the plain TEST_F below count as separate suites, so set-up
        // and teardown run for each; the pointer is cleared between them.
        store = nullptr;
    }
    static engine::ResourceStore* store;
};
engine::ResourceStore* Locate::store = nullptr;

TEST_P(Locate, NamesTheFieldInTheFileThatWritesIt) {
    const LocateCase& c = GetParam();
    const Template* blueprint = store->FindTemplate(c.blueprint);
    ASSERT_NE(blueprint, nullptr);
    const SceneNode* node = &blueprint->Root();
    // For example {1, 0, 0} goes from "L" to the instance of Outer, then to its "inner", then to
    // "Deep".
    for (std::size_t child : c.path) node = &node->Child(child);
    const CheckContext check(*store, "content", &Files());
    EXPECT_EQ(check.Where(node->ComponentAt(c.component), c.field), c.where);
}

// Each level case expects a pointer into the level's own file, even for a component that a
// template declares. An override that writes the field wins; if no override touches the component,
// the pointer stops at the instance, as "/nodes/0/children/1" does for the collider from Inner.
INSTANTIATE_TEST_SUITE_P(
    Cases, Locate,
    testing::Values(
        LocateCase{"AFieldOfTheLevelsOwnNode",
                   "levels/L",
                   {0},
                   1,
                   "tutorialIndex",
                   "/nodes/0/children/0/components/1/fields/tutorialIndex"},
        LocateCase{"AFieldTheFileLeavesOut",
                   "levels/L",
                   {0},
                   1,
                   "tutorialIcon",
                   "/nodes/0/children/0/components/1/fields"},
        LocateCase{"TheComponentItself", "levels/L", {0}, 0, "", "/nodes/0/children/0/components/0"},
        LocateCase{"AnOverrideOfTheTemplatesRoot",
                   "levels/L",
                   {1},
                   0,
                   "tutorialIndex",
                   "/nodes/0/children/1/overrides/0/fields/tutorialIndex"},
        LocateCase{"AComponentTheInstanceAdds",
                   "levels/L",
                   {1},
                   1,
                   "tutorialIndex",
                   "/nodes/0/children/1/components/0/fields/tutorialIndex"},
        LocateCase{"AnOverrideOfAComponentByItsIdTwoTemplatesDown",
                   "levels/L",
                   {1, 0, 0},
                   0,
                   "tutorialType",
                   "/nodes/0/children/1/overrides/1/fields/tutorialType"},
        LocateCase{"AnOverrideOfANodeByItsIdWithoutFields",
                   "levels/L",
                   {1, 1},
                   0,
                   "tutorialIndex",
                   "/nodes/0/children/1/overrides/2"},
        LocateCase{"AChildTheInstanceAdds",
                   "levels/L",
                   {1, 2},
                   0,
                   "tutorialIndex",
                   "/nodes/0/children/1/children/0/components/0"},
        LocateCase{"ATemplatesComponentNoOverrideTouches",
                   "levels/L",
                   {1, 0},
                   0,
                   "isTrigger",
                   "/nodes/0/children/1"},
        LocateCase{"TheSecondRootNodeOfTheScene", "scene", {1}, 0, "tutorialIndex", "/nodes/1/components/0"}),
    [](const testing::TestParamInfo<LocateCase>& param) { return param.param.name; });

// This shares the fixture for its store but runs without a parameter, so GetParam() must not be
// called here.
TEST_F(Locate, NamesARecordsField) {
    const CheckContext check(*store, "content", &Files());
    const SettingsAsset* money = nullptr;
    // The loop keeps the last record, which is the money settings because the files hold just one
    // settings record.
    for (const auto& record : store->Settings()) money = record.get();
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(check.Where(*money, "MoneyValue"), "/fields/MoneyValue");
    // An unknown field falls back to the object that would contain it.
    EXPECT_EQ(check.Where(*money, "NoSuchField"), "/fields");
}

}  // namespace
