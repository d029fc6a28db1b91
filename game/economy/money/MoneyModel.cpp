#include "game/economy/money/MoneyModel.h"

#include "game/framework/EventBus.h"
#include "platform/SceneNode.h"
#include "platform/Tween.h"

void MoneyModel::Enabled() {
    EventBus::OnLevelWin.Add(this, &MoneyModel::OnLevelWin);
}

void MoneyModel::Disabled() {
    EventBus::OnLevelWin.Remove(this, &MoneyModel::OnLevelWin);
}

void MoneyModel::OnLevelWin() {
    Tweens::Kill(Node());
}
