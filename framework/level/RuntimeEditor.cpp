/*
 * Passes the development controls straight on to the wallet and to LoadManager.
 */
#include "framework/level/RuntimeEditor.h"

#include "framework/LoadManager.h"
#include "player/PlayerMoney.h"

void RuntimeEditor::AddMoney(int amount) {
    PlayerMoney::AddMoney(amount);
}

void RuntimeEditor::DeleteSaveFile() {
    LoadManager::ResetSaveFile();
}
