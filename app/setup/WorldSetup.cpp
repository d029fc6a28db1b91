#include "app/setup/WorldSetup.h"

#include <cstdio>
#include <string>

#include "app/cli/TerminalText.h"
#include "app/types/ContentTypes.h"
#include "engine/camera/ScreenSize.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/MainScene.h"
#include "engine/resources/ResourceStore.h"
#include "engine/world/GameWorld.h"

SetUpWorld SetUpGameWorld(const WorldSetup& setup) {
    SetUpWorld out;
    out.world = engine::CreateGameWorld({.seed = setup.seed, .dataFolder = setup.dataFolder});
    RegisterContentTypes();
    out.report = engine::LoadContentFolder(setup.contentDir, out.world->Service<engine::ResourceStore>());
    if (!out.report.Ok() && setup.policy == ContentPolicy::StopOnErrors) return out;
    // Layouts and the camera read the screen while the scene is built.
    if (setup.screen) engine::SetScreenSize(setup.screen->x, setup.screen->y);
    out.world->SetSceneBuilder(engine::BuildMainScene);
    out.world->BuildScene(0);
    out.sceneBuilt = true;
    return out;
}

void PrintContentErrors(const engine::ContentReport& report, const std::filesystem::path& contentDir) {
    // Messages quote the content, and a broken file's bytes must not reach the terminal raw.
    for (const auto& error : report.errors) std::fprintf(stderr, "%s\n", TerminalText(error.Text()).c_str());
    std::fprintf(stderr,
                 "packyard: the content in %s has %zu error(s); run `packyard check` for the full list\n",
                 contentDir.generic_string().c_str(), report.errors.size());
}
