/*
 * Hands a tap to the level manager: Replay repeats the level, and a control left at its default
 * asks for the next one.
 */
#include "game/level/LevelChangeButton.h"

#include "game/level/LevelManager.h"
#include "platform/Fields.h"

void LevelChangeButton::Fields(FieldVisitor& visitor) {
    visitor.Field("change", change);
}

void LevelChangeButton::OnClick() {
    LevelManager& manager = LevelManager::Instance();
    if (change == LevelChange::Replay)
        manager.ReplayLevel();
    else
        manager.NextLevel();
}
