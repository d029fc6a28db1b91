#include "app/edit_view/PlaySession.h"

#include <system_error>

#include "app/edit_view/EditedContent.h"
#include "engine/camera/ScreenSize.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/MainScene.h"
#include "engine/world/GameWorld.h"
#include "game/framework/LevelState.h"
#include "game/level/LevelManager.h"
#include "platform/PrefsStore.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"

namespace {

namespace fs = std::filesystem;

// The files of the player's data folder (save, preferences, their backups), side by side in
// `to`; a folder that does not exist yet is an empty save.
bool CopySave(const fs::path& from, const fs::path& to, std::string& error) {
    std::error_code ec;
    if (!fs::exists(from, ec)) return true;
    for (const fs::directory_entry& entry : fs::directory_iterator(from, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        fs::copy_file(entry.path(), to / entry.path().filename(), fs::copy_options::overwrite_existing, ec);
        if (ec) {
            error = "cannot copy the save " + entry.path().generic_string() + " (" + ec.message() + ")";
            return false;
        }
    }
    if (ec) {
        error = "cannot read the data folder " + from.generic_string() + " (" + ec.message() + ")";
        return false;
    }
    return true;
}

// The level managers of a node tree, in pre-order.
const LevelManager* FindLevelManager(const SceneNode& node) {
    if (const auto* manager = node.GetComponent<LevelManager>()) return manager;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (const LevelManager* found = FindLevelManager(node.Child(i))) return found;
    return nullptr;
}

}  // namespace

std::optional<int> LevelIndexInMainScene(const engine::ResourceStore& store, std::string_view levelPath) {
    const Template* scene = store.FindTemplate(engine::kMainScenePath);
    const LevelManager* manager = scene ? FindLevelManager(scene->Root()) : nullptr;
    if (!manager) return std::nullopt;
    for (std::size_t i = 0; i < manager->levels.size(); ++i)
        if (manager->levels[i] && manager->levels[i]->Name() == levelPath) return static_cast<int>(i);
    return std::nullopt;
}

std::unique_ptr<PlaySession> PlaySession::Start(const EditSession& session, PlayFrom from,
                                                const fs::path& playerData, Vec2Int screen,
                                                std::string& error) {
    const std::string path = session.Document().AssetPath();
    const std::optional<int> index = LevelIndexInMainScene(session.Built().store, path);
    if (!index) {
        error = path + " is not one of the levels the main scene lists, so there is no playing it from here";
        return nullptr;
    }
    std::unique_ptr<PlaySession> play(new PlaySession());
    play->_levelIndex = *index;
    play->_data = std::make_unique<ScratchFolder>("packyard-play", error);
    if (play->_data->Path().empty()) return nullptr;
    if (from == PlayFrom::CurrentSave && !CopySave(playerData, play->_data->Path(), error)) return nullptr;

    play->_world =
        engine::CreateGameWorld({.seed = 1, .dataFolder = engine::DataFolder(play->_data->Path())});
    play->_report = LoadEditedContent(session, *play->_world);
    // The level manager plays the level the "Level" preference (the levels completed) points at
    // in its list: the edited one.
    PrefsStore::SetInt(LevelState::PrefsLevelKey, play->_levelIndex);
    engine::SetScreenSize(screen.x, screen.y);
    play->_world->SetSceneBuilder(engine::BuildMainScene);
    play->_world->BuildScene(0);
    play->_reload = std::make_unique<HotReload>(*play->_world, session.Library().Folder());
    play->_reload->HoldText(session.Document().Path(), session.Document().Text());
    return play;
}

PlaySession::~PlaySession() {
    // The world first: its stores may still hold files in the scratch folder open.
    _reload.reset();
    _world.reset();
}
