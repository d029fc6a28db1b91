#include "game/economy/money/CollectMoney.h"

#include "game/economy/money/MoneyCommit.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/SaveStore.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"

void CollectMoney::Fields(FieldVisitor& visitor) {
    visitor.Field("saveId", saveId);
}

void CollectMoney::Started() {
    _isCollected = SaveStore::GetBool(saveId, false);
    if (!_isCollected) return;
    // The node goes at the end of the frame; its trigger must not report before then.
    if (TriggerVolume* trigger = Node().GetComponent<TriggerVolume>()) trigger->SetEnabled(false);
    Scene::Destroy(Node());
}

void CollectMoney::MoneyIsCollected() {
    Log::Info("money is collected");
    _isCollected = true;
    // The note's worth is flying to the counter already: the wallet goes with the flag.
    MoneyCommit::Commit([this] { SaveGame(); });
}

void CollectMoney::SaveGame() {
    Log::Info(std::string("saved ") + (_isCollected ? "True" : "False"));
    SaveStore::SetBool(saveId, _isCollected);
}
