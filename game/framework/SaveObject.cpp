/*
 * Routes quitting and pausing through the save switch, while SaveNow skips that switch; on both
 * paths held level saves stop SaveGame.
 */
#include "game/framework/SaveObject.h"

#include "game/framework/LevelState.h"
#include "game/framework/SaveSwitch.h"

void SaveObject::Quitting() {
    SaveIfActive();
}

void SaveObject::Paused(bool paused) {
    (void)paused;
    SaveIfActive();
}

void SaveObject::SaveNow() {
    if (LevelState::Instance().AreLevelSavesHeld()) return;
    SaveGame();
}

void SaveObject::SaveIfActive() {
    if (SaveSwitch::Instance().isSaveActive) SaveNow();
}
