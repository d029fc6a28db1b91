#pragma once
// Hot reload: a running game takes the content files a designer changes on disk (`packyard
// --watch`, and the editor's play mode). Call Update once a frame, between steps of the world.
//
// - A tuning record whose values components read as they go applies to the running level at
//   once; the log says "applied to the running level".
// - A record the game copies when a level starts (the player's, the drones', the trucks' and the
//   machine's progress records) and a template or a level (a layout) restart the level; the log
//   says which file made it restart. A copy the save store holds already keeps its values.
// - A change to scene.json builds the main scene again.
// - A change that does not load, or that a running world cannot take (a new file), changes
//   nothing: the game runs on as it was, and the log has the errors.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/reload/ContentWatcher.h"
#include "engine/content/ContentFile.h"
#include "engine/core/World.h"

struct HotReloadEvent {
    enum class Outcome { AppliedLive, LevelRestarted, SceneRebuilt, Failed };
    Outcome outcome;
    std::vector<std::string> files;  // the content files that changed
    // What the log says: the lines of the outcome, or the errors.
    std::vector<std::string> lines;
    // From the newest write of the files to the change taking effect (or failing).
    double secondsSinceWrite = 0;
};

class HotReload {
public:
    using Clock = ContentWatcher::Clock;

    HotReload(engine::World& world, std::filesystem::path contentDir);

    // Looks for changed files and takes them into the world; the event when it did anything.
    std::optional<HotReloadEvent> Update(Clock::time_point now = Clock::now());
    // A file whose text the caller holds in place of the one on disk (the editor's document with
    // its unsaved edits, being played): every reload takes this text, whatever the disk says.
    void HoldText(std::string file, std::string text);

private:
    HotReloadEvent Take(std::vector<std::string> files);

    engine::World& _world;
    ContentWatcher _watcher;
    std::vector<engine::ContentFile> _held;
};
