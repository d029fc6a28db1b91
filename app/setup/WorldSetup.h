#pragma once
// The one way the program makes a game world: every engine service, the content types, the
// content folder and the main scene built from it. The window run and the headless run differ
// only in what broken content means to them, which they say with `ContentPolicy`.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/content/ContentReport.h"
#include "engine/core/World.h"
#include "engine/store/DataFolder.h"
#include "platform/Math.h"

enum class ContentPolicy {
    // A designer's run must not pass on broken content: no scene is built.
    StopOnErrors,
    // A player's window shows what did load; the caller reports the errors.
    PlayWhatLoaded,
};

struct WorldSetup {
    // Pixels the scene is built for; none: the portrait phone screen the layouts are made for.
    std::optional<Vec2Int> screen;
    ContentPolicy policy = ContentPolicy::StopOnErrors;
    std::uint64_t seed = 1;
    engine::DataFolder dataFolder = engine::DataFolder::Default();
    std::filesystem::path contentDir = "content";
};

struct SetUpWorld {
    std::unique_ptr<engine::World> world;
    engine::ContentReport report;
    // False when the policy stopped before the scene: only `report` is worth reading then.
    bool sceneBuilt = false;
};

SetUpWorld SetUpGameWorld(const WorldSetup& setup);

// The content's errors, one a line on stderr, then a line saying how many and where to look.
void PrintContentErrors(const engine::ContentReport& report, const std::filesystem::path& contentDir);
