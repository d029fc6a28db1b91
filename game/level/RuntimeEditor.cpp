/*
 * Passes the amount on to PlayerMoney unchecked, whatever its sign.
 */
#include "game/level/RuntimeEditor.h"

#include "game/player/PlayerMoney.h"

void RuntimeEditor::AddMoney(int amount) {
    PlayerMoney::AddMoney(amount);
}
