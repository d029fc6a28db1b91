#include "game/level/LevelManager.h"

#include <string>
#include <utility>

#include "game/areas/collect/AreaRegistries.h"
#include "game/drones/fleet/PathfinderManager.h"
#include "game/framework/EventBus.h"
#include "game/framework/LoadManager.h"
#include "game/level/Analytics.h"
#include "game/player/GameManager.h"
#include "game/player/PlayerMover.h"
#include "game/player/PlayerStackOrderer.h"
#include "platform/Log.h"
#include "platform/PrefsStore.h"
#include "platform/Random.h"
#include "platform/SaveStore.h"
#include "platform/Scene.h"

namespace {
std::string DisplayedLevel(int completed) {
    return std::to_string(completed + 1);
}
}  // namespace

void LevelManager::Fields(FieldVisitor& visitor) {
    visitor.Field("levels", levels);
    visitor.Field("savePlayerProgress", savePlayerProgress);
}

void LevelManager::Enabled() {
    LevelState::Enabled();
    _winConnection = {EventBus::OnLevelWin.Connect(this, &LevelManager::OnLevelWin)};
}

void LevelManager::Disabled() {
    LevelState::Disabled();
    _winConnection.Reset();
}

void LevelManager::Started() {
    CreateLevelList();
    _currentLevel.Reset();
    if (CanChangeLevel("the first level")) StartLevelChange();
}

void LevelManager::NextLevel() {
    if (!CanChangeLevel("NextLevel")) return;
    PrefsStore::SetInt(PrefsLevelKey, GetCurrentLevel() + 1);
    _shuffledLevels.erase(_shuffledLevels.begin());
    if (_shuffledLevels.empty()) CreateLevelList();
    StartLevelChange();
}

void LevelManager::ReplayLevel() {
    if (CanChangeLevel("ReplayLevel")) StartLevelChange();
}

void LevelManager::CreateLevelList() {
    _shuffledLevels.clear();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i])
            _shuffledLevels.push_back(levels[i]);
        else
            Log::Error("LevelManager: levels entry " + std::to_string(i) + " names no level; it is left out");
    }
    const int completed = GetCurrentLevel();
    const int count = static_cast<int>(_shuffledLevels.size());
    if (completed >= count) {
        // Once every level has been completed the first one is not played again, unless it is
        // the only one: a pass must never run out of levels.
        if (count > 1) {
            _shuffledLevels.erase(_shuffledLevels.begin());
        } else if (count == 1) {
            Log::Info("LevelManager: only one level is listed, so every pass plays it again");
        }
        for (int i = 0; i + 1 < static_cast<int>(_shuffledLevels.size()); ++i) {
            const int j = Random::Range(i, static_cast<int>(_shuffledLevels.size()));
            std::swap(_shuffledLevels[static_cast<std::size_t>(i)],
                      _shuffledLevels[static_cast<std::size_t>(j)]);
        }
    } else if (completed >= 1) {
        _shuffledLevels.erase(_shuffledLevels.begin(), _shuffledLevels.begin() + completed);
    }
}

bool LevelManager::CanChangeLevel(std::string_view caller) const {
    if (IsChangingLevel()) {
        Log::Info("LevelManager: " + std::string(caller) + " ignored: a level change is already running");
        return false;
    }
    if (_shuffledLevels.empty()) {
        Log::Error("LevelManager: " + std::string(caller) +
                   " cannot start: the levels list names no level, so there is nothing to play");
        return false;
    }
    return true;
}

void LevelManager::StartLevelChange() {
    _levelChange = StartRoutine(LevelChangeRoutine());
}

Routine LevelManager::LevelChangeRoutine() {
    ClearAllAreas();
    Analytics::Instance().SendLevelStart(DisplayedLevel(GetCurrentLevel()));
    if (SceneNode* previous = _currentLevel.Get()) Scene::Destroy(*previous);
    co_await EndOfFrame{};
    _currentLevel = &Scene::Instantiate(*_shuffledLevels.front());
    EventBus::OnLevelReset.Raise();
    PathfinderManager::Instance().RescanArea();
    SetPackageMachineUnlocked(false);
}

void LevelManager::ClearAllAreas() {
    AreaRegistries::ClearAreas();
}

void LevelManager::OnLevelWin() {
    Analytics::Instance().SendLevelComplete(DisplayedLevel(GetCurrentLevel()), 0, true);
    // One commit: a crash can leave the won level's save or the new one, never a store that
    // still holds the old level, nor one with only one of the player's records.
    SaveStore::BeginBatch();
    LoadManager::ResetSaveFile();
    if (savePlayerProgress) SavePlayerProgress();
    SaveStore::EndBatch();
}

void LevelManager::SavePlayerProgress() {
    GameManager& game = GameManager::Instance();
    PlayerMover* mover = game.GetPlayerMover();
    PlayerStackOrderer* stack = game.GetPlayerStackOrderer();
    SPlayerMovementSettings* movement = mover ? mover->PlayerMovementSettingsInstance() : nullptr;
    SPlayerStackSettings* stacking = stack ? stack->PlayerStackSettingsInstance() : nullptr;
    // Both records or neither: one without the other would carry half of the player's upgrades.
    if (!movement || !stacking) {
        Log::Error(
            "LevelManager: savePlayerProgress is set, but the scene has no player with both its movement and its stack record; the next level starts the player from the authored records");
        return;
    }
    SaveStore::SetRecord(PlayerMover::PlayerMoveSave, *movement);
    SaveStore::SetRecord(PlayerStackOrderer::PlayerStackSave, *stacking);
}
