#include "game/framework/LevelState.h"

#include "game/framework/EventBus.h"
#include "game/framework/SingletonLookup.h"
#include "platform/PrefsStore.h"

LevelState& LevelState::Instance() {
    static Ref<LevelState> cache;
    return singleton_lookup::FindOrCreateHidden<LevelState>(cache, false);
}

int LevelState::GetCurrentLevel() const {
    return PrefsStore::GetInt(PrefsLevelKey, 0);
}

void LevelState::OnPackageMachineUnlock() {
    _isPackageMachineUnlocked = true;
}

void LevelState::Enabled() {
    _connections = {EventBus::OnPackageMachineUnlock.Connect(this, &LevelState::OnPackageMachineUnlock),
                    EventBus::OnLevelWin.Connect(this, &LevelState::HoldLevelSaves),
                    EventBus::OnLevelReset.Connect(this, &LevelState::ReleaseLevelSaves)};
}

void LevelState::Disabled() {
    _connections.Reset();
}

// The win has just deleted the save file. What the level's objects hold now is the won level
// (a level zone at 0, trucks and drones whose records were dropped): written on the win
// screen, it would replay a won level, or load absent records and fail, at the next start.
void LevelState::HoldLevelSaves() {
    _areLevelSavesHeld = true;
}

void LevelState::ReleaseLevelSaves() {
    _areLevelSavesHeld = false;
}
