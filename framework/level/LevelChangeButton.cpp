/*
 * Turns a tap into a call on the level manager: Replay repeats the level, any other value asks for
 * the next one.
 */
#include "framework/level/LevelChangeButton.h"

#include "framework/level/LevelManager.h"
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
