/*
 * Checks that the main scene holds exactly one LevelManager and that its list has enough real
 * levels. A single walk over the placed managers judges each by the file it is in and counts those
 * of the main scene; the count left after the walk shows whether there was one at all. Only the
 * first manager of the main scene has its list examined.
 */
#include "app/check/rules/ContentRules.h"
#include "engine/content/ContentPaths.h"
#include "game/level/LevelManager.h"

namespace {
// A single authored level is removed from the list after its first NextLevel, and then no
// level can be played.
constexpr std::size_t kMinLevels = 2;
}  // namespace

void CheckLevelManager(CheckContext& check) {
    const std::string sceneFile = check.FileOf(engine::kMainScenePath);
    int inScene = 0;
    check.ForEachPlaced<LevelManager>([&](const LevelManager& manager, const Placement& at) {
        // Returns before the count, so a manager placed only inside a level also brings the
        // finding about a missing one below.
        if (at.file != sceneFile) {
            check.Report(
                at,
                "a LevelManager inside a level; the level manager lives in the main scene for the whole run");
            return;
        }
        if (++inScene > 1) {
            check.Report(at, "a second LevelManager in the main scene; there must be exactly one");
            return;
        }
        if (manager.levels.size() < kMinLevels)
            check.Report(
                at,
                "levels lists " + std::to_string(manager.levels.size()) +
                    " level(s); it needs at least 2, since the first level leaves the list once every level has been played");
        for (std::size_t i = 0; i < manager.levels.size(); ++i) {
            const Template* level = manager.levels[i].Get();
            // The null test must come first, since the name is read through the pointer.
            if (!level || !level->Name().starts_with("levels/"))
                check.Report(at, "levels entry " + std::to_string(i) + " is " +
                                     (level ? "\"" + level->Name() + "\"" : std::string("empty")) +
                                     ", which is not a level (levels are the files below levels/)");
        }
    });
    if (inScene == 0)
        check.Report({sceneFile, "scene"}, "no LevelManager in the main scene, so no level is ever played");
}
