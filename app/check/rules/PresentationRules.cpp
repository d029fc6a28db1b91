/*
 * Checks the on-screen panels and the tutorial for entries that would do nothing or leave a step
 * that can't be finished. The tutorial rule works in two passes: the first goes through every
 * manager's list, judges each marker against its position there and remembers the step count per
 * file and the markers listed; the second uses both to find unlisted markers whose index matches
 * no step. Whether a marker can complete its step depends on its kind, the components on its node
 * and, for money, how many children its parent has.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "app/check/rules/ContentRules.h"
#include "game/economy/zones/UnlockZone.h"
#include "game/presentation/Panel.h"
#include "game/presentation/TutorialManager.h"
#include "game/presentation/TutorialObject.h"
#include "game/presentation/UIManager.h"
#include "platform/Physics.h"

void CheckUIManagerPanels(CheckContext& check) {
    check.ForEachPlaced<UIManager>([&](const UIManager& ui, const Placement& at) {
        for (std::size_t i = 0; i < ui.panels.size(); ++i) {
            const Panel& panel = ui.panels[i];
            const std::string entry = std::to_string(i);
            // Compared as a number because the field can hold a value that matches no enumerator.
            const int kind = static_cast<int>(panel.panelType);
            if (kind < static_cast<int>(PanelType::None) || kind > static_cast<int>(PanelType::Joystick))
                check.Report(
                    at,
                    "panelTypes entry " + entry +
                        " is missing or no panel kind (0 None, 1 All, 2 Gameplay, 3 Win, 4 Tutorial, 5 Joystick); panels and panelTypes are read pairwise, so they must be as long");
            if (!panel.panelObject)
                check.Report(
                    at, "panels entry " + entry + " is null; the manager would show and hide nothing there");
        }
    });
}

namespace {

// The switch has no default, so a compiler can warn when a new kind is not handled. The fallback
// text is not reached from JudgeMarkerKind, which turns away values out of range first.
const char* KindName(TutorialType type) {
    switch (type) {
        case TutorialType::Money:
            return "Money (0)";
        case TutorialType::Unlock:
            return "Unlock (1)";
        case TutorialType::Trigger:
            return "Trigger (2)";
    }
    return "?";
}

// Looks at the node's own components only, through the Collider base so that any collider shape
// counts; a trigger on a child node does not.
bool HasTrigger(const SceneNode& node) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i)
        if (const auto* collider = dynamic_cast<const Collider*>(&node.ComponentAt(i));
            collider && collider->isTrigger)
            return true;
    return false;
}

// A Money step is done when taking one of its notes leaves the notes' former parent with
// exactly two children: the parent loses one child per note taken, unless it is the level's
// own node, which keeps the notes taken from it.
bool MoneyStepCompletes(const TutorialObject& marker) {
    const SceneNode* parent = marker.Node().Parent();
    // A marker at the root has no parent whose children could be counted.
    if (!parent) return false;
    std::size_t notes = 0;
    // Counts the notes of this step, the marker itself among them: siblings that are Money and
    // share its index. Siblings of another step stay out of the count, since taking this step's
    // notes does not remove them.
    for (std::size_t i = 0; i < parent->ChildCount(); ++i)
        if (const auto* other = parent->Child(i).GetComponent<TutorialObject>();
            other && other->tutorialType == TutorialType::Money &&
            other->tutorialIndex == marker.tutorialIndex)
            ++notes;
    const std::size_t children = parent->ChildCount();
    // Here the count does not fall from note to note: each taking leaves one less than the full
    // number, so only 3 children ever give 2.
    if (!parent->Parent()) return children == 3;
    // Taking the notes one by one brings the count from children - 1 down to children - notes, and
    // 2 must lie in that range. With 5 children and 3 notes it goes 4, 3, 2 and completes; with 5
    // and 2 it stops at 3; with 2 children the first note already leaves 1. The subtraction can't
    // wrap, because the notes are among the children.
    return children >= 2 + 1 && children - notes <= 2;
}

// What completes the step of a marker is decided by what it sits on: paying the unlock zone of
// its node, taking its note, or touching it.
void JudgeMarkerKind(CheckContext& check, const TutorialObject& marker, int step) {
    const Placement at = check.PlacementOf(marker);
    const std::string where = check.Where(marker, "tutorialType");
    const std::string stuck = "; step " + std::to_string(step) + " could never be completed";
    const int kind = static_cast<int>(marker.tutorialType);
    // Checked first, since everything below relies on one of the three known kinds.
    if (kind < static_cast<int>(TutorialType::Money) || kind > static_cast<int>(TutorialType::Trigger)) {
        check.Report(at, where,
                     "tutorialType " + std::to_string(kind) +
                         " is no marker kind (0 Money, 1 Unlock, 2 Trigger)" + stuck);
        return;
    }
    const bool onZone = marker.Node().GetComponent<UnlockZone>() != nullptr;
    if (marker.tutorialType == TutorialType::Unlock) {
        if (!onZone)
            check.Report(
                at, where,
                "tutorialType is Unlock (1), but its node carries no UnlockZone: only paying the unlock zone it sits on completes an Unlock step" +
                    stuck);
        // An Unlock marker is completed by payment, so the trigger and note checks below do not
        // apply to it.
        return;
    }
    // Only Money and Trigger markers get this far, and neither belongs on a zone's node.
    if (onZone) {
        check.Report(
            at, where,
            std::string("tutorialType is ") + KindName(marker.tutorialType) +
                " on the node of an UnlockZone, whose step paying the zone completes: it must be Unlock (1)" +
                (marker.tutorialType == TutorialType::Trigger
                     ? "; a Trigger there completes the step on a touch, before anything is paid"
                     : "; a Money marker is taken out of its place when touched, zone and all"));
        return;
    }
    // A Trigger marker at StackStep is let through without a collider; a Money marker at that step
    // still needs one.
    if (!HasTrigger(marker.Node()) &&
        !(marker.tutorialType == TutorialType::Trigger && step == TutorialManager::StackStep))
        check.Report(at, where,
                     std::string("tutorialType is ") + KindName(marker.tutorialType) +
                         ", completed by touching the marker, but its node has no trigger collider" + stuck);
    if (marker.tutorialType == TutorialType::Money && !MoneyStepCompletes(marker)) {
        // The parent may be null here, as a marker without one also fails the test above.
        const SceneNode* parent = marker.Node().Parent();
        check.Report(
            at, where,
            "tutorialType is Money (0): its step is done when taking a note leaves the notes' parent \"" +
                (parent ? parent->Name() : std::string()) +
                "\" with exactly 2 children, which taking this step's notes never does" + stuck);
    }
}

}  // namespace

void CheckTutorialSteps(CheckContext& check) {
    // Per file: how many steps its tutorial has, and which markers it lists.
    std::map<std::string, std::size_t> steps;
    std::set<const TutorialObject*> listed;
    check.ForEachPlaced<TutorialManager>([&](const TutorialManager& manager, const Placement& at) {
        // With several managers in one file the longest list sets the step count.
        steps[at.file] = std::max(steps[at.file], manager.tutorialObjects.size());
        for (std::size_t i = 0; i < manager.tutorialObjects.size(); ++i) {
            const int step = static_cast<int>(i);
            const std::string entry = "tutorialObjects/" + std::to_string(i);
            const TutorialObject* marker = manager.tutorialObjects[i].Get();
            if (!marker) {
                check.Report(at, check.Where(manager, entry),
                             "tutorialObjects entry " + std::to_string(i) + " is null; step " +
                                 std::to_string(i) + " could never be completed");
                continue;
            }
            // Remembered even if the marker turns out faulty, so the second pass does not report
            // it again as unlisted.
            listed.insert(marker);
            // A marker listed at two positions matches one of them at most, so the other is
            // reported.
            if (marker->tutorialIndex != step)
                check.Report(check.PlacementOf(*marker), check.Where(*marker, "tutorialIndex"),
                             "tutorialIndex is " + std::to_string(marker->tutorialIndex) +
                                 ", but it is step " + std::to_string(i) + " of the tutorial (" + at.object +
                                 ", " + entry +
                                 "); a marker answers only while the tutorial is at its own index, so step " +
                                 std::to_string(i) + " could never be completed");
            // Takes the position in the list, not the marker's own index, so the reports name the
            // step that would be stuck.
            JudgeMarkerKind(check, *marker, step);
        }
    });
    // Must follow the first pass, as it needs the complete set of listed markers and the step
    // counts of all files.
    check.ForEachPlaced<TutorialObject>([&](const TutorialObject& marker, const Placement& at) {
        if (listed.count(&marker)) return;
        const auto tutorial = steps.find(at.file);
        const std::size_t count = tutorial == steps.end() ? 0 : tutorial->second;
        // An unlisted marker may still share a step with a listed one, as the notes of one Money
        // step do, so an index within the tutorial passes. With 4 steps, index 3 passes while 4
        // and -1 are reported.
        if (marker.tutorialIndex >= 0 && static_cast<std::size_t>(marker.tutorialIndex) < count) return;
        check.Report(
            at, check.Where(marker, "tutorialIndex"),
            "a marker no tutorial lists, whose tutorialIndex " + std::to_string(marker.tutorialIndex) +
                (count ? " is none of the " + std::to_string(count) + " steps of this level's tutorial"
                       : " belongs to no tutorial, since this level has none") +
                "; it never does anything");
    });
}
