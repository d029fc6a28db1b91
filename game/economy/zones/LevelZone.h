#pragma once
// The zone that wins the level when paid: it raises EventBus::OnLevelWin. A zone found paid in
// the save store wins at the end of its first frame. Its paid price is stored with the win, in
// the win's own commit, so the win is what a quit or a kill on the win screen comes back to.

#include <vector>

#include "game/economy/zones/Zone.h"

class LevelZone : public Zone {
public:
    void Created() override;
    // A won level's finish can sit in a part of the level that the win closed again (the save of
    // the zone that opened it went with the win). Each level zone under `level` found paid while
    // out of play is brought into play on its own, under `level` where it stood, so that a
    // restart on the win screen comes back to the win and not to the level's start.
    static void BringPaidIntoPlay(SceneNode& level);

protected:
    void MoneyIsFulfilled() override;
    // The level zone always takes money.
    bool IsTransferGated() const override { return false; }
    bool AnnouncesOpening() const override { return false; }

private:
    Routine AwakeWinRoutine();
    // Collected first: bringing a zone into play moves it in the tree being walked.
    static void CollectPaidOutOfPlay(SceneNode& node, std::vector<SceneNode*>& paid);
};
