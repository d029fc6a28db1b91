#include "framework/LevelManager.h"

#include "framework/EventBus.h"
#include "platform/PrefsStore.h"

void LevelManager::Fields(FieldVisitor& visitor) {
    visitor.Field("levels", levels);
    visitor.Field("savePlayerProgress", savePlayerProgress);
}

void LevelManager::Enabled() {
    EventBus::OnPackageMachineUnlock.Add(this, &LevelManager::OnPackageMachineUnlock);
}

void LevelManager::Disabled() {
    EventBus::OnPackageMachineUnlock.Remove(this, &LevelManager::OnPackageMachineUnlock);
}

int LevelManager::GetCurrentLevel() const {
    return PrefsStore::GetInt(PrefsLevelKey, 0);
}

void LevelManager::OnPackageMachineUnlock() {
    _isPackageMachineUnlocked = true;
}

// The win handling (clearing the save store, keeping the player's records) comes with the
// level driver; until then a win changes nothing here.
void LevelManager::OnLevelWin() {}
