/*
 * Carries content files changed on disk into a running world. Update asks the watcher for settled
 * changes, Take reads the whole folder again and reloads the resource store from it, then picks
 * the mildest step that makes the new values count: none, a level restart or a new main scene.
 * Texts given to HoldText stand in for the disk's on each such pass. The store is reloaded before
 * a restart or scene load is asked for.
 */
#include "app/reload/HotReload.h"

#include <cstdio>

#include "engine/content/ContentFolder.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/ContentReload.h"
#include "engine/resources/ResourceStore.h"
#include "game/framework/records/SAIMovementSettings.h"
#include "game/framework/records/SAIStackSettings.h"
#include "game/framework/records/SPackageMachineSettings.h"
#include "game/framework/records/SPlayerMovementSettings.h"
#include "game/framework/records/SPlayerStackSettings.h"
#include "game/framework/records/STruckSettings.h"
#include "game/level/LevelManager.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace {
// The records their owners copy when a level starts (LoadManager::LoadSettingsAsset), which
// upgrades change and the save store keeps; the authored record is read again only then.
bool CopiedAtLevelStart(const SettingsAsset* record) {
    // The casts test the record's own type, not its path, so a settings type that is copied at
    // level start has to be listed here or its change is reported as live. A null record fails
    // every cast and counts as not copied.
    return dynamic_cast<const SPlayerMovementSettings*>(record) ||
           dynamic_cast<const SPlayerStackSettings*>(record) ||
           dynamic_cast<const SAIMovementSettings*>(record) ||
           dynamic_cast<const SAIStackSettings*>(record) || dynamic_cast<const STruckSettings*>(record) ||
           dynamic_cast<const SPackageMachineSettings*>(record);
}

std::string List(const std::vector<std::string>& files) {
    std::string out;
    for (const std::string& f : files) out += (out.empty() ? "" : ", ") + f;
    return out;
}
}  // namespace

// The watcher takes its first snapshot here, so edits made before this point are not reported. The
// world is held by reference and must outlive this object.
HotReload::HotReload(engine::World& world, std::filesystem::path contentDir)
    : _world(world), _watcher(std::move(contentDir)) {}

std::optional<HotReloadEvent> HotReload::Update(Clock::time_point now) {
    std::vector<std::string> changed = _watcher.Poll(now);
    if (changed.empty()) return std::nullopt;
    HotReloadEvent event = Take(std::move(changed));
    event.secondsSinceWrite =
        std::chrono::duration<double>(std::filesystem::file_time_type::clock::now() - _watcher.LastWrite())
            .count();
    char after[48];
    std::snprintf(after, sizeof after, " (%.2f s after the write)", event.secondsSinceWrite);
    // There is always a last line to extend: a failure ends with its own line, and otherwise each
    // file in the non-empty list ends up as live, restart or scene, which all add one. Extending
    // it before the loop below gives the log and the returned event the same text.
    event.lines.back() += after;
    for (const std::string& line : event.lines) {
        if (event.outcome == HotReloadEvent::Outcome::Failed) {
            Log::Error(line);
        } else {
            Log::Info(line);
        }
    }
    return event;
}

// Keeps one entry per path, so a second call for a file replaces its text. Nothing reloads here;
// the text is used at the next change the watcher reports.
void HotReload::HoldText(std::string file, std::string text) {
    for (engine::ContentFile& held : _held)
        if (held.path == file) {
            held.text = std::move(text);
            return;
        }
    _held.push_back({std::move(file), std::move(text)});
}

HotReloadEvent HotReload::Take(std::vector<std::string> files) {
    HotReloadEvent event{HotReloadEvent::Outcome::AppliedLive, std::move(files), {}, 0};
    const std::string label = engine::ContentFolderLabel(_watcher.Folder());
    engine::ContentFolderFiles read = engine::ReadContentFolder(_watcher.Folder());
    // Only files found on disk are replaced; a held file that is missing there is not added.
    for (const engine::ContentFile& held : _held)
        for (engine::ContentFile& file : read.files)
            if (file.path == held.path) file.text = held.text;
    auto& store = _world.Service<engine::ResourceStore>();
    const engine::ContentReloadResult result = engine::ReloadContentInPlace(store, read.files, label);
    if (!read.errors.empty() || !result.Applied()) {
        event.outcome = HotReloadEvent::Outcome::Failed;
        for (const engine::ContentError& e : read.errors) event.lines.push_back(e.Text());
        for (const engine::ContentError& e : result.load.errors) event.lines.push_back(e.Text());
        if (!result.refused.empty()) event.lines.push_back(result.refused);
        event.lines.push_back("hot reload: " + List(event.files) + " not taken; the game runs on as it was");
        return event;
    }
    std::vector<std::string> live, restart;
    bool scene = false;
    for (const std::string& file : event.files) {
        // A kind other than scene or settings falls through to restart. For example, a changed
        // tuning record and a changed level give two log lines, one for each list, and the outcome
        // LevelRestarted.
        const std::optional<engine::ContentKind> kind = engine::KindOfContentFile(file);
        if (kind == engine::ContentKind::Scene) {
            scene = true;
        } else if (kind == engine::ContentKind::Settings &&
                   !CopiedAtLevelStart(store.FindSettings(engine::AssetPathOfFile(file)))) {
            live.push_back(file);
        } else {
            restart.push_back(file);
        }
    }
    if (!live.empty()) event.lines.push_back("hot reload: " + List(live) + " applied to the running level");
    // The scene is tested first, and a scene load takes the place of a level restart when both
    // kinds of file changed.
    if (scene) {
        event.outcome = HotReloadEvent::Outcome::SceneRebuilt;
        event.lines.push_back("hot reload: scene.json changed: the main scene is built again");
        Scene::LoadScene(0);
    } else if (!restart.empty()) {
        event.outcome = HotReloadEvent::Outcome::LevelRestarted;
        LevelManager* levels = Scene::FindFirst<LevelManager>();
        event.lines.push_back(
            "hot reload: " + List(restart) +
            (levels ? " changed: the level restarts" : " changed, but no level manager runs a level"));
        // Without a level manager the outcome stays LevelRestarted, and only the log line tells
        // the difference.
        if (levels) levels->ReplayLevel();
    }
    return event;
}
