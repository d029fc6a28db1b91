#pragma once
// Play from here: the level being edited, as it stands (unsaved edits included), played as the
// game plays it, in a world of its own, in a scratch data folder that goes when the play ends.
// It starts from an empty save, or from a copy of the player's save: either way the player's own
// files are never written, and the level played first is the edited one. While it plays, the
// content files changed on disk are taken in (hot reload), the edited document always with the
// editor's text.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/editor/EditSession.h"
#include "app/reload/HotReload.h"
#include "app/replay/ScratchFolder.h"
#include "engine/content/ContentReport.h"
#include "engine/core/World.h"
#include "engine/resources/ResourceStore.h"
#include "platform/Math.h"

enum class PlayFrom { EmptySave, CurrentSave };

// The place of the level at `levelPath` ("levels/Level2") in the level list of the main scene
// in `store`; nothing when the scene does not list it (a template, a record, a level left out).
std::optional<int> LevelIndexInMainScene(const engine::ResourceStore& store, std::string_view levelPath);

class PlaySession {
public:
    // `playerData` is the folder of the player's save and preferences, copied for CurrentSave.
    // Null and `error` when the document is no level of the main scene's list, or the scratch
    // folder cannot be made. `screen` is the drawable size the scene's layouts are built for.
    static std::unique_ptr<PlaySession> Start(const EditSession& session, PlayFrom from,
                                              const std::filesystem::path& playerData, Vec2Int screen,
                                              std::string& error);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    engine::World& World() const { return *_world; }
    // Takes the content files changed on disk since the last call into the running world; once a
    // frame, between steps. What it did, when it did anything.
    std::optional<HotReloadEvent> Reload(HotReload::Clock::time_point now = HotReload::Clock::now()) {
        return _reload->Update(now);
    }
    // What of the content did not load (other files than the document may be broken); the
    // level plays with what did.
    const engine::ContentReport& Report() const { return _report; }
    const std::filesystem::path& DataFolder() const { return _data->Path(); }
    // The place of the edited level in the main scene's level list.
    int LevelIndex() const { return _levelIndex; }

private:
    PlaySession() = default;

    std::unique_ptr<ScratchFolder> _data;
    std::unique_ptr<engine::World> _world;
    std::unique_ptr<HotReload> _reload;
    engine::ContentReport _report;
    int _levelIndex = 0;
};
