/*
 * Sends quit and pause events through one gate that decides whether the derived class's SaveGame
 * runs.
 */
#include "framework/SaveObject.h"

#include "framework/LevelState.h"
#include "framework/SaveSwitch.h"

void SaveObject::Quitting() {
    SaveIfActive();
}

void SaveObject::Paused(bool paused) {
    (void)paused;
    SaveIfActive();
}

void SaveObject::SaveIfActive() {
    if (!SaveSwitch::Instance().isSaveActive) return;
    // OutlivesLevel is asked first, so run-wide objects skip the level's hold.
    if (!OutlivesLevel() && LevelState::Instance().AreLevelSavesHeld()) return;
    SaveGame();
}
