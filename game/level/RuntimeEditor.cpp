#include "game/level/RuntimeEditor.h"

#include "game/framework/LoadManager.h"
#include "game/player/PlayerMoney.h"

void RuntimeEditor::AddMoney(int amount) {
    PlayerMoney::AddMoney(amount);
}

void RuntimeEditor::DeleteSaveFile() {
    LoadManager::ResetSaveFile();
}
