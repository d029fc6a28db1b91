#include "economy/money/CollectMoney.h"

#include "economy/money/Money.h"
#include "framework/LevelState.h"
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
    // On the win screen the save file has just been deleted for the next level: nothing of
    // the won level goes back into it.
    if (!LevelState::Instance().AreLevelSavesHeld()) SaveGame();
}

void CollectMoney::SaveGame() {
    Log::Info(std::string("saved ") + (_isCollected ? "True" : "False"));
    SaveStore::SetBool(saveId, _isCollected);
}
