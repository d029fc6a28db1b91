#include "game/economy/money/MoneyCommit.h"

#include <algorithm>
#include <climits>

#include "game/economy/money/Money.h"
#include "game/framework/LevelState.h"
#include "game/player/PlayerMoney.h"
#include "game/presentation/TutorialManager.h"
#include "platform/SaveStore.h"
#include "platform/Scene.h"

MoneyCommit::Batch::Batch() {
    SaveStore::BeginBatch();
}
// Ends the batch however the writes inside it leave.
MoneyCommit::Batch::~Batch() {
    SaveStore::EndBatch();
}

void MoneyCommit::SaveWallet() {
    const long long wallet = static_cast<long long>(PlayerMoney::CurrentMoney()) + Money::MoneyInFlight();
    SaveStore::SetInt(PlayerMoney::MoneyString,
                      static_cast<int>(std::clamp<long long>(wallet, INT_MIN, INT_MAX)));
}

void MoneyCommit::Commit(const std::function<void()>& write) {
    if (LevelState::Instance().AreLevelSavesHeld()) return;
    const Batch batch;
    write();
    SaveWallet();
    // Visited in place rather than listed: saving a holder writes the store, never the scene.
    Scene::ForEachActive<MoneyHolder>([](MoneyHolder& holder) { holder.SaveHeldMoney(); });
    // What such a write completes of the tutorial (the start notes taken, the machine zone
    // paid) is stored with it.
    Scene::ForEachActive<TutorialManager>([](TutorialManager& tutorial) { tutorial.SaveNow(); });
}
