/*
 * Runs the level sequence as a queue, _shuffledLevels, whose front entry is the level in play. The
 * first start, NextLevel and ReplayLevel each pass CanChangeLevel and then start
 * LevelChangeRoutine, which swaps the scene's level for that front entry. NextLevel first raises
 * the stored counter and drops the front, refilling an empty queue; ReplayLevel touches neither.
 * The queue is rebuilt from the counter and the stored pass, so counter and queue have to move
 * together. A win only resets the save and sets _isWon; the level stays until the next change.
 */
#include "game/level/LevelManager.h"

#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "game/areas/collect/AreaRegistries.h"
#include "game/drones/fleet/PathfinderManager.h"
#include "game/economy/zones/LevelZone.h"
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
// Widened before the addition, so a counter at the largest int does not overflow; 0 completed
// levels gives "1".
std::string DisplayedLevel(int completed) {
    return std::to_string(static_cast<long long>(completed) + 1);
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
    // The queue has to be filled before CanChangeLevel, which refuses an empty one.
    CreateLevelList();
    // With no previous level on record, the first change has nothing to destroy.
    _currentLevel.Reset();
    if (CanChangeLevel("the first level")) StartLevelChange();
}

void LevelManager::NextLevel() {
    if (!CanChangeLevel("NextLevel")) return;
    const int completed = GetCurrentLevel();
    if (completed < std::numeric_limits<int>::max()) {
        PrefsStore::SetInt(PrefsLevelKey, completed + 1);
    } else {
        Log::Error("LevelManager: the \"" + std::string(PrefsLevelKey) +
                   "\" preference is at its largest value, " + std::to_string(completed) +
                   "; it stays there");
    }
    // The front entry exists, because CanChangeLevel has refused an empty queue. The counter is
    // stored before this point since CreateLevelList reads it again: with 3 levels and 2
    // completed, the counter becomes 3, the queue runs empty and a pass of the 2 levels after the
    // first follows.
    _shuffledLevels.erase(_shuffledLevels.begin());
    if (_shuffledLevels.empty()) CreateLevelList();
    StartLevelChange();
}

void LevelManager::ReplayLevel() {
    if (CanChangeLevel("ReplayLevel")) StartLevelChange();
}

void LevelManager::CreateLevelList() {
    std::vector<AssetRef<Template>> listed;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Empty entries are dropped before anything is counted, so the places in a stored pass
        // refer to this filtered list, not to `levels`.
        if (levels[i])
            listed.push_back(levels[i]);
        else
            Log::Error("LevelManager: levels entry " + std::to_string(i) + " names no level; it is left out");
    }
    const int completed = GetCurrentLevel();
    const int count = static_cast<int>(listed.size());
    _shuffledLevels = listed;
    // With 4 usable levels, a counter of 0 keeps all four, 2 leaves the third and fourth, and 4 or
    // more calls for a shuffled pass. With no usable level the queue stays empty, which
    // CanChangeLevel reports.
    if (completed >= count) {
        // Once every level has been completed the first one is not played again, unless it is
        // the only one: a pass must never run out of levels.
        if (count > 1) {
            CreatePass(listed, completed);
        } else if (count == 1) {
            Log::Info("LevelManager: only one level is listed, so every pass plays it again");
        }
    } else if (completed >= 1) {
        _shuffledLevels.erase(_shuffledLevels.begin(), _shuffledLevels.begin() + completed);
    }
}

void LevelManager::CreatePass(const std::vector<AssetRef<Template>>& listed, int completed) {
    const int length = static_cast<int>(listed.size()) - 1;
    const int stored = PrefsStore::GetInt(PrefsPassOrderKey, 0);
    std::optional<PassOrder> pass = PassOrder::Decode(stored, length);
    // Decode also refuses the default 0, so HasKey separates the normal first pass, which has no
    // key yet, from a stored value that does not fit the list.
    if (!pass && PrefsStore::HasKey(PrefsPassOrderKey))
        Log::Info("LevelManager: \"" + std::string(PrefsPassOrderKey) + "\" holds " + std::to_string(stored) +
                  ", which is no pass of the " + std::to_string(length) +
                  " levels after the first; a new pass is drawn");
    std::optional<int> position = pass ? pass->PositionAt(completed) : std::nullopt;
    if (!position) {
        pass = DrawPass(length, completed);
        // The new pass is tied to the counter as it stands now, so it begins at its first place.
        position = 0;
        if (PassOrder::Fits(length))
            PrefsStore::SetInt(PrefsPassOrderKey, pass->Encode());
        else
            Log::Info("LevelManager: a pass of " + std::to_string(length) +
                      " levels is too long to keep; a restart during it draws a new one");
    }
    _shuffledLevels.clear();
    // Only the rest of the pass is queued: for the pass 3, 1, 2 at position 1, listed[1] and then
    // listed[2]. Index 0, the first level, does not occur in a pass.
    for (std::size_t i = static_cast<std::size_t>(*position); i < pass->Levels().size(); ++i)
        _shuffledLevels.push_back(listed[static_cast<std::size_t>(pass->Levels()[i])]);
}

PassOrder LevelManager::DrawPass(int length, int completed) {
    std::vector<int> order;
    for (int level = 1; level <= length; ++level) order.push_back(level);
    // Each place is swapped with itself or a later one, which settles it. The upper bound of Range
    // has to be exclusive, as order[length] does not exist; a pass of one level needs no draw.
    for (int i = 0; i + 1 < length; ++i) {
        const int j = Random::Range(i, length);
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
    }
    return PassOrder(std::move(order), completed);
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
    // The handle has to be kept: IsChangingLevel asks it whether a change is running, and that is
    // what holds back a second tap.
    _levelChange = StartRoutine(LevelChangeRoutine());
}

Routine LevelManager::LevelChangeRoutine() {
    // The store still marks the won level as won (its paid level zone), which is what a restart
    // on the win screen comes back to; the level now asked for starts from what the win keeps.
    if (std::exchange(_isWon, false)) ClearSaveForTheNextLevel();
    ClearAllAreas();
    Analytics::Instance().SendLevelStart(DisplayedLevel(GetCurrentLevel()));
    if (SceneNode* previous = _currentLevel.Get()) Scene::Destroy(*previous);
    // Destruction is deferred to the end of the frame, so this wait keeps the old level from
    // sharing the scene with the new one.
    co_await EndOfFrame{};
    // The front is still the level asked for after the wait, since NextLevel is refused while this
    // routine runs.
    _currentLevel = &Scene::Instantiate(*_shuffledLevels.front());
    LevelZone::BringPaidIntoPlay(*_currentLevel);
    // Raised once _currentLevel names the new node, so listeners that ask for the current level
    // get the new one.
    EventBus::OnLevelReset.Raise();
    PathfinderManager::Instance().RescanArea();
    SetPackageMachineUnlocked(false);
}

void LevelManager::ClearAllAreas() {
    AreaRegistries::ClearAreas();
}

void LevelManager::OnLevelWin() {
    // The counter still stands at the won level here; it moves only when NextLevel is called.
    Analytics::Instance().SendLevelComplete(DisplayedLevel(GetCurrentLevel()), 0, true);
    _isWon = true;
    ClearSaveForTheNextLevel();
}

// One commit: a crash can leave the won level's save or the new one, never a store that still
// holds the old level, nor one with only one of the player's records.
void LevelManager::ClearSaveForTheNextLevel() {
    SaveStore::BeginBatch();
    // The reset comes before the player's records are written; the other way round it would delete
    // them.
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
        // The caller still ends its batch after this return, so the emptied store is committed
        // without the player's records.
        return;
    }
    SaveStore::SetRecord(PlayerMover::PlayerMoveSave, *movement);
    SaveStore::SetRecord(PlayerStackOrderer::PlayerStackSave, *stacking);
}
