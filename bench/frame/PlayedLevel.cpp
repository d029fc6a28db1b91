/*
 * Builds a game world on a temporary folder of its own and drives it in fixed steps, the
 * autopilot's input coming before each step of play. The content and the level preference are in
 * place before the scene is built, and the autopilot is made after the first step. Play gives
 * input without stepping, so a caller can time World::Step alone, while PlayFrames does both.
 */
#include "bench/frame/PlayedLevel.h"

#include <string>

#include <unistd.h>

#include "app/types/ContentTypes.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/MainScene.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/UISystem.h"
#include "engine/world/GameWorld.h"
#include "game/drones/fleet/AIManager.h"
#include "game/framework/LevelState.h"
#include "game/level/LevelManager.h"
#include "platform/PrefsStore.h"
#include "platform/Scene.h"

namespace frame_bench {

namespace fs = std::filesystem;

PlayedLevel::PlayedLevel(int levelIndex)
    // On the disk, as a player's saves are: the stores' writer thread keeps the disk's flushes
    // out of the frame, and what a commit costs the frame is what is measured.
    : _data(fs::temp_directory_path() / ("packyard-frame-bench-" + std::to_string(::getpid()))),
      _level(levelIndex) {
    // Process ids get reused, so a run that ended without its destructor may have left saves under
    // this name.
    fs::remove_all(_data);
    const engine::DataFolder folder(_data);
    std::string error;
    folder.Create(error);
    world = engine::CreateGameWorld({.seed = 1, .dataFolder = folder});
    RegisterContentTypes();
    const engine::ContentReport report = engine::LoadContentFolder(fs::path(PACKYARD_SOURCE_DIR) / "content",
                                                                   world->Service<engine::ResourceStore>());
    loaded = report.Ok();
    PrefsStore::SetInt("Level", levelIndex);
    world->SetSceneBuilder(engine::BuildMainScene);
    world->BuildScene(0);
    world->Step(kFrame);
    const LevelManager* manager = Scene::FindFirst<LevelManager>();
    exists = loaded && manager && levelIndex < static_cast<int>(manager->levels.size());
    _input = std::make_unique<InputChannel>(world->Service<engine::UISystem>(), nullptr);
    _pilot = std::make_unique<Autopilot>(*_input);
}

PlayedLevel::~PlayedLevel() {
    // Members outlive this body, so the world is closed by hand before its folder is removed, and
    // what was made on it goes first.
    _pilot.reset();
    _input.reset();
    world.reset();
    fs::remove_all(_data);
}

void PlayedLevel::Play() {
    // Counts calls, from time 0: the 61st is given 1 second.
    _pilot->Play(static_cast<double>(_frame++) * kFrame);
}

void PlayedLevel::PlayFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        Play();
        world->Step(kFrame);
    }
}

void PlayedLevel::BuyDrones(int count) {
    for (int i = 0; i < count; ++i) {
        // An odd count favours item drones: 5 buys 3 item and 2 box drones.
        if (i % 2 == 0)
            AIManager::Instance().AddItemDrone();
        else
            AIManager::Instance().AddBoxDrone();
    }
}

bool PlayedLevel::ReachWorkingSet(int drones, benchmark::State& state) {
    BuyDrones(drones);
    // The win holds the saves until the next level is built; the level is built again before
    // the autopilot taps on to the next one.
    for (int frame = 0; !LevelState::Instance().AreLevelSavesHeld(); ++frame) {
        // Tested before playing, so exactly 108000 frames (1800 seconds at 60 a second) are played
        // before giving up.
        if (frame == kMostPlaythroughFrames) {
            state.SkipWithError("the autopilot did not win the level in 30 minutes of play");
            return false;
        }
        PlayFrames(1);
    }
    LevelManager* manager = Scene::FindFirst<LevelManager>();
    manager->ReplayLevel();
    while (manager->IsChangingLevel()) world->Step(kFrame);
    // The new pilot keeps nothing from the finished play, but _frame runs on, so its time does not
    // restart at 0.
    _pilot = std::make_unique<Autopilot>(*_input);
    BuyDrones(drones);
    return true;
}

bool PlayedLevel::Exists(benchmark::State& state) const {
    if (!exists) state.SkipWithError("no such stock level (or the stock content does not load)");
    return exists;
}

// Compares the index alone, so a replay of the same level still counts.
bool PlayedLevel::OnLevel() const {
    return LevelState::Instance().GetCurrentLevel() == _level;
}

}  // namespace frame_bench
