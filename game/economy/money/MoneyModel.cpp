/*
 * Holds the win subscription only between Enabled and Disabled, so a disabled model no longer
 * reacts to the win.
 */
#include "game/economy/money/MoneyModel.h"

#include "game/framework/EventBus.h"
#include "platform/SceneNode.h"
#include "platform/Tween.h"

void MoneyModel::Enabled() {
    _winConnection = {EventBus::OnLevelWin.Connect(this, &MoneyModel::OnLevelWin)};
}

void MoneyModel::Disabled() {
    _winConnection.Reset();
}

void MoneyModel::OnLevelWin() {
    Tweens::Kill(Node());
}
