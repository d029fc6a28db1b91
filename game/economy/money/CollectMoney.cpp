#include "game/economy/money/CollectMoney.h"

#include "game/economy/money/MoneyCommit.h"
#include "game/framework/LevelState.h"
#include "game/presentation/TutorialObject.h"
#include "platform/Log.h"
#include "platform/SaveStore.h"
#include "platform/SceneNode.h"

void CollectMoney::Fields(FieldVisitor& visitor) {
    visitor.Field("saveId", saveId);
}

void CollectMoney::Started() {
    _isCollected = SaveStore::GetBool(saveId, false);
    if (!_isCollected) return;
    // Off its pallet, as a note taken now leaves it (what the pallet still holds is what a money
    // step of the tutorial counts), and out of play rather than destroyed: the flag lives on with
    // the level (see Money).
    Node().SetParent(LevelState::Instance().GetCurrentLevelObject(), true);
    Node().SetActive(false);
}

void CollectMoney::MoneyIsCollected() {
    Log::Info("money is collected");
    _isCollected = true;
    // A tutorial marker on the note completes its step with this pick-up: it must know before
    // the commit, which stores the step.
    if (TutorialObject* marker = Node().GetComponent<TutorialObject>()) marker->Touched();
    // The note's worth is flying to the counter already: the wallet goes with the flag.
    MoneyCommit::Commit([this] { SaveGame(); });
}

void CollectMoney::SaveGame() {
    Log::Info(std::string("saved ") + (_isCollected ? "True" : "False"));
    SaveStore::SetBool(saveId, _isCollected);
}
