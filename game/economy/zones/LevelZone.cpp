#include "game/economy/zones/LevelZone.h"

#include <vector>

#include "game/framework/EventBus.h"
#include "platform/SceneNode.h"

void LevelZone::Created() {
    Zone::Created();
    StartingMoney = unlockMoney;
    unlockMoney = LoadUnlockMoney(unlockMoney);
    if (unlockMoney > 0) return;
    unlockMoney = 0;
    StartRoutine(AwakeWinRoutine());
}

void LevelZone::CollectPaidOutOfPlay(SceneNode& node, std::vector<SceneNode*>& paid) {
    if (const LevelZone* zone = node.GetComponent<LevelZone>();
        zone && !node.ActiveInHierarchy() && zone->LoadUnlockMoney(zone->UnlockMoney()) <= 0)
        paid.push_back(&node);
    for (std::size_t i = 0; i < node.ChildCount(); ++i) CollectPaidOutOfPlay(node.Child(i), paid);
}

void LevelZone::BringPaidIntoPlay(SceneNode& level) {
    std::vector<SceneNode*> paid;
    CollectPaidOutOfPlay(level, paid);
    for (SceneNode* node : paid) {
        node->SetParent(&level, true);
        node->SetActive(true);
    }
}

Routine LevelZone::AwakeWinRoutine() {
    co_await EndOfFrame{};
    MoneyIsFulfilled();
}

// The win's clearing of the store and the paid price are one commit: a kill right after the
// win finds the zone paid, and the next start wins the level again instead of replaying it.
void LevelZone::MoneyIsFulfilled() {
    const MoneyCommit::Batch win;
    EventBus::OnLevelWin.Raise();
    SaveGame();
}
