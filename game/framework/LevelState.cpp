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

// The win has just written what the game starts from until the next level is under way. What
// the objects hold on the win screen is the won level and the run's wallet: written there, it
// would carry into the next level whatever the player happened to have when pausing.
void LevelState::HoldLevelSaves() {
    _areLevelSavesHeld = true;
}

void LevelState::ReleaseLevelSaves() {
    _areLevelSavesHeld = false;
}
