/*
 * Judges the authored drone content: the manager placed in a level, the templates it names and the
 * save keys of its settings records. The entry functions walk the placed AIManagers and the kKinds
 * table, which lets one loop body treat box and item drones alike. CheckDroneManagers notes which
 * files hold a path grid, then judges the managers, then the upgrade zones in files without a
 * manager. CheckDroneTemplates sizes a template against the highest stack limit its drones can
 * reach, and skips null fields that CheckDroneManagers reports. CollectDroneSaveKeys reports
 * nothing and adds keys to the context.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/check/rules/ContentRules.h"
#include "engine/content/ContentPaths.h"
#include "game/drones/behaviour/BoxDroneMover.h"
#include "game/drones/behaviour/ItemDroneMover.h"
#include "game/drones/fleet/AIManager.h"
#include "game/drones/fleet/BoxDroneStackOrderer.h"
#include "game/drones/fleet/ItemDroneStackOrderer.h"
#include "game/drones/fleet/PathfinderManager.h"
#include "game/economy/upgrades/SAIIncreaseUpgrade.h"
#include "game/economy/upgrades/SAISpeedUpgrade.h"
#include "game/economy/upgrades/SAIStackUpgrade.h"
#include "game/economy/upgrades/UpgradeZone.h"
#include "platform/Navigation.h"

namespace {

// A row of member pointers with the matching field names: `manager.*kind.drone` reads the field of
// whichever kind the loop is at, and the string beside it names that field in the message. A
// member pointer and its name must be changed together.
struct DroneKind {
    const char* name;  // "box"
    AssetRef<Template> AIManager::*drone;
    const char* droneField;
    Ref<SceneNode> AIManager::*generatePoint;
    const char* generatePointField;
    AssetRef<SAIMovementSettings> AIManager::*movement;
    const char* movementField;
    AssetRef<SAIStackSettings> AIManager::*stack;
    const char* stackField;
    // The flag on a stack upgrade that tells whether it raises this kind.
    bool SAIStackUpgrade::*upgrades;
    // What a template of the kind carries on its root.
    bool (*hasMover)(const SceneNode& root);
    // Gives the orderer as its base class, so the slots can be counted without knowing the kind;
    // null when the root has none.
    const AIStackOrderer* (*stackOf)(const SceneNode& root);
    const char* moverClass;
    const char* stackClass;
};

// CheckDroneTemplates keeps pointers to these rows, which stay valid because the array has static
// storage. The lambdas capture nothing, so they convert to the plain function pointers of
// DroneKind.
const DroneKind kKinds[] = {
    {"box", &AIManager::boxDrone, "boxDrone", &AIManager::boxDroneGeneratePoint, "boxDroneGeneratePoint",
     &AIManager::boxDroneMovementSettings, "boxDroneMovementSettings", &AIManager::boxDroneStackSettings,
     "boxDroneStackSettings", &SAIStackUpgrade::upgradeBoxDrone,
     [](const SceneNode& root) { return root.GetComponent<BoxDroneMover>() != nullptr; },
     [](const SceneNode& root) -> const AIStackOrderer* { return root.GetComponent<BoxDroneStackOrderer>(); },
     "BoxDroneMover", "BoxDroneStackOrderer"},
    {"item", &AIManager::itemDrone, "itemDrone", &AIManager::itemDroneGeneratePoint, "itemDroneGeneratePoint",
     &AIManager::itemDroneMovementSettings, "itemDroneMovementSettings", &AIManager::itemDroneStackSettings,
     "itemDroneStackSettings", &SAIStackUpgrade::upgradeItemDrone,
     [](const SceneNode& root) { return root.GetComponent<ItemDroneMover>() != nullptr; },
     [](const SceneNode& root) -> const AIStackOrderer* {
         return root.GetComponent<ItemDroneStackOrderer>();
     },
     "ItemDroneMover", "ItemDroneStackOrderer"},
};

// The most a kind's stack limit rises through the upgrade zones placed in `file` (and in the
// main scene, which every level shares). A zone sells its upgrades in order, so the most it
// adds is its largest running total.
int HighestStackRise(const CheckContext& check, const std::string& file, bool SAIStackUpgrade::*kind) {
    const std::string sceneFile = check.FileOf(engine::kMainScenePath);
    int rise = 0;
    check.ForEachPlaced<UpgradeZone>([&](const UpgradeZone& zone, const Placement& at) {
        if (at.file != file && at.file != sceneFile) return;
        int total = 0;
        // Starts at 0 and is raised after each step, so a lowering upgrade cannot hide an earlier
        // peak: increases of 3, -2 and 4 give totals 3, 1 and 5 and a highest of 5, while 3 and -2
        // alone leave it at 3.
        int highest = 0;
        for (const AssetRef<SUpgradeObject>& upgrade : zone.upgradeObjects) {
            // A null entry fails the cast as well and is passed over like an upgrade of another
            // type.
            const auto* stack = dynamic_cast<const SAIStackUpgrade*>(upgrade.Get());
            if (!stack || !(stack->*kind)) continue;
            total += stack->aiStackIncrease;
            highest = std::max(highest, total);
        }
        // One zone's purchases do not hold back another's, so their peaks add up.
        rise += highest;
    });
    return rise;
}

}  // namespace

void CheckDroneManagers(CheckContext& check) {
    const std::string sceneFile = check.FileOf(engine::kMainScenePath);
    // Filled by a pass of its own before any manager is judged, so the grid test below does not
    // depend on the order in which the two are placed.
    std::set<std::string> gridFiles;
    check.ForEachPlaced<PathfinderManager>([&](const PathfinderManager& service, const Placement& at) {
        if (service.Node().GetComponent<PathGrid>())
            gridFiles.insert(at.file);
        else
            check.Report(
                at, "no PathGrid on the PathfinderManager's node; the drones' path grid is authored there");
    });
    // Filled while the managers are judged and read by the upgrade zone pass at the end, so the
    // two passes must keep this order.
    std::set<std::string> managerFiles;
    check.ForEachPlaced<AIManager>([&](const AIManager& manager, const Placement& at) {
        if (at.file == sceneFile)
            check.Report(
                at,
                "an AIManager in the main scene; it belongs inside each level, so that its drones go with their level (the upgrade zones make the bought drones again when a level starts)");
        // insert gives false from the second manager of a file on, so the later ones are reported
        // and the first is not.
        if (!managerFiles.insert(at.file).second)
            check.Report(at, "a second AIManager in this level; drones and upgrades use only one");
        if (!gridFiles.contains(at.file) && !gridFiles.contains(sceneFile))
            check.Report(
                at,
                "no PathfinderManager with a PathGrid in this level or the main scene; the drones walk on its path grid");
        // The four tests do not exclude each other: a kind with nothing set yields four findings.
        for (const DroneKind& kind : kKinds) {
            if (!(manager.*kind.drone))
                check.Report(at, std::string(kind.droneField) + " is null; bought " + kind.name +
                                     " drones are made from it");
            if (!(manager.*kind.generatePoint))
                check.Report(at, std::string(kind.generatePointField) + " is null; " + kind.name +
                                     " drones appear there");
            if (!(manager.*kind.movement))
                check.Report(at, std::string(kind.movementField) + " is null; " + kind.name +
                                     " drones take their speed from it");
            if (!(manager.*kind.stack))
                check.Report(at, std::string(kind.stackField) + " is null; " + kind.name +
                                     " drones take their stack limit from it");
        }
        // Each live record is saved under its authored record's name.
        auto sameRecord = [&](const Object* box, const Object* item, const char* boxField,
                              const char* itemField) {
            // Two null fields are equal too, but they hold no record and were reported above,
            // hence the test of box first.
            if (box && box == item)
                check.Report(
                    at,
                    std::string(boxField) + " and " + itemField + " are the same record \"" + box->Name() +
                        "\"; each kind's live record is saved under its name, so one kind's upgrades would overwrite the other's");
        };
        sameRecord(manager.boxDroneMovementSettings.Get(), manager.itemDroneMovementSettings.Get(),
                   "boxDroneMovementSettings", "itemDroneMovementSettings");
        sameRecord(manager.boxDroneStackSettings.Get(), manager.itemDroneStackSettings.Get(),
                   "boxDroneStackSettings", "itemDroneStackSettings");
    });
    // Without a manager in the level a drone upgrade would reach a bare one made on the spot,
    // with no drone to make and no record to change.
    check.ForEachPlaced<UpgradeZone>([&](const UpgradeZone& zone, const Placement& at) {
        if (managerFiles.contains(at.file)) return;
        for (const AssetRef<SUpgradeObject>& upgrade : zone.upgradeObjects) {
            // A null entry fails the three casts below, so the message takes its name from a real
            // record.
            const SUpgradeObject* record = upgrade.Get();
            if (dynamic_cast<const SAIIncreaseUpgrade*>(record) ||
                dynamic_cast<const SAISpeedUpgrade*>(record) ||
                dynamic_cast<const SAIStackUpgrade*>(record)) {
                check.Report(at, "sells the drone upgrade \"" + record->Name() +
                                     "\", but this level has no AIManager to make or upgrade drones");
                // Leaves this zone at its first drone upgrade: one finding per zone is enough to
                // show that the manager is absent.
                return;
            }
        }
    });
}

void CheckDroneTemplates(CheckContext& check) {
    // The most demanding use of one template found so far among the levels that name it.
    struct Use {
        const DroneKind* kind;
        int reach;  // the highest stack limit its drones can reach
        std::string where;
    };
    // Keyed by the template itself, so one shared by several levels is judged once, against its
    // largest reach, instead of once per level.
    std::map<const Template*, Use> uses;
    check.ForEachPlaced<AIManager>([&](const AIManager& manager, const Placement& at) {
        for (const DroneKind& kind : kKinds) {
            const Template* blueprint = (manager.*kind.drone).Get();
            const SAIStackSettings* stack = (manager.*kind.stack).Get();
            if (!blueprint || !stack) continue;  // reported by CheckDroneManagers
            // The record's limit plus the largest rise: a limit of 2 with a rise of 5 gives a
            // reach of 7, which asks for 7 stack positions.
            const int reach = stack->StackLimit() + HighestStackRise(check, at.file, kind.upgrades);
            // try_emplace leaves an existing entry alone, so added tells whether this is the first
            // use. A later use replaces it, kind and file included, when its reach is larger; on a
            // tie the first stays.
            auto [it, added] = uses.try_emplace(blueprint, Use{&kind, reach, at.file});
            if (!added && reach > it->second.reach) it->second = Use{&kind, reach, at.file};
        }
    });
    for (const auto& [blueprint, use] : uses) {
        const SceneNode& root = blueprint->Root();
        const DroneKind& kind = *use.kind;
        const std::string file = check.FileOf(blueprint->Name());
        // Findings point at the template's own root, where the component or slot has to be added,
        // and not at the level that uses it.
        const Placement at{file, root.Name()};
        if (!root.GetComponent<NavigationAgent>() || !root.GetComponent<DestinationSetter>())
            check.Report(at, std::string("a ") + kind.name +
                                 " drone needs a NavigationAgent and a DestinationSetter on its root node");
        if (!kind.hasMover(root))
            check.Report(at, std::string("a ") + kind.name + " drone needs a " + kind.moverClass +
                                 " on its root node");
        const AIStackOrderer* stack = kind.stackOf(root);
        if (!stack) {
            check.Report(at, std::string("a ") + kind.name + " drone needs a " + kind.stackClass +
                                 " on its root node");
            // Without an orderer there are no positions to count, so the slot test is left out for
            // this template.
            continue;
        }
        const int slots = static_cast<int>(stack->stackPositions.size());
        if (slots < use.reach)
            check.Report({file, root.Name() + " (" + kind.stackClass + ")"},
                         "stackPositions holds " + std::to_string(slots) + " slot(s), but the " + kind.name +
                             " drones' stack limit reaches " + std::to_string(use.reach) + " in " +
                             use.where + " with its drone stack upgrades; every carried object needs a slot");
    }
}

// Adds the names of the movement and stack records as save keys. The owner text ends in the field
// name, so a key can be traced to the field that holds its record.
void CollectDroneSaveKeys(CheckContext& check) {
    std::set<std::string> named;
    check.ForEachPlaced<AIManager>([&](const AIManager& manager, const Placement& at) {
        // A null record has no name to add; CheckDroneManagers reports the empty field.
        auto add = [&](const Object* record, const char* field) {
            // The same records in several levels are the same keys: one level plays at a time.
            if (record && named.insert(record->Name()).second)
                check.AddSaveKey(record->Name(), {at.file, at.object + " " + field});
        };
        for (const DroneKind& kind : kKinds) {
            add((manager.*kind.movement).Get(), kind.movementField);
            add((manager.*kind.stack).Get(), kind.stackField);
        }
    });
}
