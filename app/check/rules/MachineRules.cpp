#include <map>
#include <string>

#include "app/check/rules/ContentRules.h"
#include "app/check/rules/Wiring.h"
#include "engine/content/ContentPaths.h"
#include "game/areas/collect/BoxCollectArea.h"
#include "game/machines/package/PackageMachine.h"

void CollectMachineSaveKeys(CheckContext& check) {
    const std::string sceneFile = check.FileOf(engine::kMainScenePath);
    // A level's save is deleted when the level is won, so the same machine placed in two
    // levels under one saveId never meets itself; within one level, or beside the main
    // scene's keys, the two would overwrite each other.
    std::map<std::string, std::string> levelOfKey;
    check.ForEachPlaced<PackageMachine>([&](const PackageMachine& machine, const Placement& at) {
        if (machine.saveId.empty()) {
            check.Report(at, "saveId is empty; the machine saves its record and its waiting boxes under it");
            return;
        }
        if (!machine.boxCollectArea)
            check.Report(
                at,
                "boxCollectArea is null; the machine's boxes wait there, and its saved boxes are put there when it starts");
        if (at.file != sceneFile) {
            const auto [it, first] = levelOfKey.try_emplace(machine.saveId, at.file);
            if (!first && it->second != at.file) return;
        }
        check.AddSaveKey(machine.saveId, {at.file, at.object + " saveId"});
        check.AddSaveKey(machine.saveId + std::string(PackageMachine::BoxCountString),
                         {at.file, at.object + " saveId + \"BoxCount\""});
    });
}

void CheckPackageMachineWiring(CheckContext& check) {
    constexpr const char* kPath = "an item and its box move through the machine's three points";
    CheckWiresOf<PackageMachine>(
        check, {{"packageMachineSettings", "the machine's speed, boxes and box count come from it"},
                {"itemPosition", kPath},
                {"machinePosition", kPath},
                {"boxPosition", kPath}});
}
