/*
 * Checks the content that the player and the carried tower depend on, and reports each fault at
 * the place where it sits. Some rules walk placed components: the main scene needs exactly one
 * mover and one stack orderer, with their references set and their follow factors positive. The
 * others start from settings records: the stack limit is read directly, while the item and box
 * templates are first gathered into one list and then judged once each, on their root component,
 * their height and, for items, what still shows while they rest in an area.
 */
#include <charconv>
#include <string>
#include <vector>

#include "app/check/rules/ContentRules.h"
#include "engine/content/ContentPaths.h"
#include "game/framework/records/SBoxCollectAreaSettings.h"
#include "game/framework/records/SItemListSettings.h"
#include "game/framework/records/SPackageMachineSettings.h"
#include "game/framework/records/SPlayerStackSettings.h"
#include "game/player/Box.h"
#include "game/player/Item.h"
#include "game/player/PlayerMover.h"
#include "game/player/PlayerStackOrderer.h"
#include "platform/Renderer.h"
#include "platform/RendererPart.h"

namespace {
// Gives the shortest decimal text that reads back as the same float, so 0.1f shows as 0.1 and not
// as the 0.100000 of std::to_string.
std::string Shown(float value) {
    char text[32];
    // to_chars writes no terminating zero, so the string is built from the range that ends at the
    // returned pointer.
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

// The player lives in the main scene for the whole run: inside a level it would be destroyed
// at the level change, and the carried tower with it.
template <class T>
void OnePlayerComponentInTheScene(CheckContext& check, const char* name, auto judge) {
    const std::string sceneFile = check.FileOf(engine::kMainScenePath);
    // Counts main scene components only: one placed in a level must not hide that the scene itself
    // has none.
    int inScene = 0;
    check.ForEachPlaced<T>([&](const T& component, const Placement& at) {
        if (at.file != sceneFile) {
            check.Report(at, std::string("a ") + name +
                                 " inside a level; the player lives in the main scene for the whole run");
        } else if (++inScene > 1) {
            // The first one found passes and every further one is reported, so three in the scene
            // give two reports.
            check.Report(
                at, std::string("a second ") + name + " in the main scene; the game drives only one player");
        }
        // Runs for misplaced and surplus components as well, so their own faults are reported in
        // the same run.
        judge(component, at);
    });
    // Absence is known only once the walk is over; it has no component to point at, so the report
    // names the scene itself.
    if (inScene == 0)
        check.Report({sceneFile, "scene"},
                     std::string("no ") + name + " in the main scene, so there is no player");
}

void FollowFactorPositive(CheckContext& check, const Placement& at, const char* field, float value) {
    // The negated comparison also reports NaN, which a test for value <= 0 would let pass.
    if (!(value > 0))
        check.Report(
            at,
            std::string(field) + " is " + Shown(value) +
                "; the carried objects above the bottom one follow by this divided by their height in the tower, so it must be positive");
}

// A template the game hands to the player's stack, and the first place that hands it over.
struct CarriedTemplate {
    const Template* blueprint;
    // Set by the record that names the template, not read from the template, so the template can
    // be judged against it.
    StackType kind;
    // The file of that record, named in the report when the root lacks the right component.
    std::string user;
};

// Adds a template unless the same pointer is already listed. The first call wins, so a template
// named by several records is judged once, under the kind and user it was first seen with.
void Note(std::vector<CarriedTemplate>& carried, const Template* blueprint, StackType kind,
          std::string user) {
    if (!blueprint) return;  // an unset template is reported by the rule for instantiated templates
    for (const CarriedTemplate& c : carried)
        if (c.blueprint == blueprint) return;
    carried.push_back({blueprint, kind, std::move(user)});
}

// Whether `node` itself draws something: a part, or a renderer that is not only its parts' owner.
bool DrawsItself(const SceneNode& node) {
    if (node.GetComponent<RendererPart>()) return true;
    const Renderer* renderer = node.GetComponent<Renderer>();
    // A Composed renderer has no shape of its own, so it does not count as drawing; its
    // RendererPart nodes do.
    return renderer && renderer->mesh != PrimitiveMesh::Composed;
}

// Whether `node` or a node under it draws something.
bool Draws(const SceneNode& node) {
    if (DrawsItself(node)) return true;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (Draws(node.Child(i))) return true;
    return false;
}

// An item's first child is shown only while it is carried: what it looks like on the floor of
// an area is the rest of it.
void JudgeItemLooks(CheckContext& check, const SceneNode& root, const Placement& at) {
    if (root.ChildCount() == 0) {
        check.Report(at,
                     "an Item without a child node; its first child is what shows only while it is "
                     "carried, hidden while it rests in an area");
        return;
    }
    // The root's own drawing counts, since only the first child is hidden. The loop starts at 1 to
    // skip that child: a Composed root with parts under children 0 and 1 passes, and one with
    // parts under child 0 alone is reported.
    bool drawnInAreas = DrawsItself(root);
    for (std::size_t i = 1; i < root.ChildCount() && !drawnInAreas; ++i) drawnInAreas = Draws(root.Child(i));
    if (!drawnInAreas)
        check.Report(at,
                     "every part it draws is under its first child " + root.Child(0).Name() +
                         ", which is hidden while the item rests in an area: it would be invisible there");
}

// It must carry its kind on its root, standing a positive height in the tower.
void JudgeCarried(CheckContext& check, const CarriedTemplate& carried) {
    const char* kindName = carried.kind == StackType::Box ? "Box" : "Item";
    const SceneNode& root = carried.blueprint->Root();
    const Placement at{check.FileOf(carried.blueprint->Name()), root.Name()};
    // Box and Item pointers have no common type for the conditional, so one branch is cast to
    // their base and the other converts to it.
    const Stackable* stackable = carried.kind == StackType::Box
                                     ? static_cast<const Stackable*>(root.GetComponent<Box>())
                                     : root.GetComponent<Item>();
    if (!stackable) {
        check.Report(at, std::string("no ") + kindName + " component on the root, but " + carried.user +
                             " hands it to the player's stack, which takes only objects that carry one");
        // The checks below read fields of the component, so there is nothing more to judge without
        // it.
        return;
    }
    // The component's class and its stackType field are set apart from each other, so a Box can
    // still claim to be an Item.
    if (stackable->stackType != carried.kind)
        check.Report(at, std::string("a ") + kindName + " whose stackType is not " + kindName +
                             "; drop areas would take it as the other kind");
    if (!(stackable->verticalOffset > 0))
        check.Report(at, "verticalOffset is " + Shown(stackable->verticalOffset) +
                             "; it is the object's height in a carried tower, so it must be positive");
    // Only items are judged on looks: the hidden first child is a convention of Item, not of Box.
    if (carried.kind == StackType::Item) JudgeItemLooks(check, root, at);
}
}  // namespace

void CheckPlayer(CheckContext& check) {
    OnePlayerComponentInTheScene<PlayerMover>(
        check, "PlayerMover", [&](const PlayerMover& mover, const Placement& at) {
            if (!mover.playerMovementSettings)
                check.Report(at,
                             "playerMovementSettings is null; the player's speed and turn rate come from it");
            if (!mover.characterMotor)
                check.Report(at, "characterMotor is null; nothing would move the player");
        });
    OnePlayerComponentInTheScene<PlayerStackOrderer>(
        check, "PlayerStackOrderer", [&](const PlayerStackOrderer& stack, const Placement& at) {
            if (!stack.playerStackSettings)
                check.Report(at, "playerStackSettings is null; the player's stack limit comes from it");
            FollowFactorPositive(check, at, "followStrength", stack.followStrength);
            FollowFactorPositive(check, at, "followRotationStrength", stack.followRotationStrength);
        });
}

void CheckPlayerStackLimits(CheckContext& check) {
    check.ForEachRecord<SPlayerStackSettings>([&](const SPlayerStackSettings& stack, const Placement& at) {
        // A limit of 1 is the smallest that passes.
        if (stack.StackLimit() < 1)
            check.Report(at, "StackLimit is " + std::to_string(stack.StackLimit()) +
                                 "; the player could never pick anything up");
    });
}

// Gathers from all three kinds of record before judging anything, because a template shared
// between records would otherwise be reported once per record.
void CheckCarriedTemplates(CheckContext& check) {
    std::vector<CarriedTemplate> carried;
    check.ForEachRecord<SItemListSettings>([&](const SItemListSettings& list, const Placement& at) {
        for (const AssetRef<Template>& item : list.Items())
            Note(carried, item.Get(), StackType::Item, at.file);
    });
    check.ForEachRecord<SPackageMachineSettings>(
        [&](const SPackageMachineSettings& machine, const Placement& at) {
            Note(carried, machine.BoxTemplate(), StackType::Box, at.file);
        });
    check.ForEachRecord<SBoxCollectAreaSettings>(
        [&](const SBoxCollectAreaSettings& area, const Placement& at) {
            Note(carried, area.BoxTemplate(), StackType::Box, at.file);
        });
    for (const CarriedTemplate& c : carried) JudgeCarried(check, c);
}
