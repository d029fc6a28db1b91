#include "game/presentation/TutorialObject.h"

#include "game/framework/LevelState.h"
#include "game/presentation/TutorialManager.h"
#include "platform/Fields.h"
#include "platform/Physics.h"
#include "platform/SaveStore.h"
#include "platform/Scene.h"

void TutorialObject::Fields(FieldVisitor& visitor) {
    visitor.Field("tutorialIcon", tutorialIcon);
    visitor.Field("tutorialType", tutorialType);
    visitor.Field("tutorialIndex", tutorialIndex);
    visitor.Field("tutorialText", tutorialText);
}

void TutorialObject::Created() {
    // A money marker goes once its own step has been completed and saved, not at the first
    // saved step: a later money step must still be completable after a reload.
    if (tutorialType == TutorialType::Money &&
        SaveStore::GetInt(TutorialManager::TutorialSaveString, 0) > tutorialIndex)
        Scene::Destroy(Node());
    if (LevelState::Instance().GetCurrentLevel() > 0) Scene::DestroyImmediate(*this);
}

void TutorialObject::TriggerEntered(Collider& other) {
    if (other.Node().CompareTag("Player")) Touched();
}

void TutorialObject::Touched() {
    if (!IsEnabled() || _isTaken) return;
    TutorialManager& manager = TutorialManager::Instance();
    if (manager.GetTutorialIndex() != tutorialIndex) return;
    switch (tutorialType) {
        case TutorialType::Money: {
            _isTaken = true;
            SceneNode* formerParent = Node().Parent();
            // Under the level's node rather than the scene root, so the marker still goes with the
            // level. A marker placed right under the level's node stays its child; it does not
            // count among what its former parent is left with.
            Node().SetParent(LevelState::Instance().GetCurrentLevelObject(), true);
            const std::size_t stillHeld = Node().Parent() == formerParent ? 1 : 0;
            if (formerParent && formerParent->ChildCount() - stillHeld == 2)
                manager.StartRoutine(manager.IncreaseTutorialIndexRoutine(tutorialIndex));
            break;
        }
        case TutorialType::Trigger:
            if (tutorialIndex != TutorialManager::StackStep)
                manager.StartRoutine(manager.IncreaseTutorialIndexRoutine(tutorialIndex));
            break;
        case TutorialType::Unlock:
            break;
    }
}

void TutorialObject::EnableTutorialIcon() {
    if (SceneNode* icon = tutorialIcon.Get()) icon->SetActive(true);
}

void TutorialObject::DisableTutorialIcon() {
    if (SceneNode* icon = tutorialIcon.Get()) icon->SetActive(false);
}

void TutorialObject::UnlockTutorialIncrease() {
    if (tutorialType != TutorialType::Unlock || !IsEnabled()) return;
    TutorialManager& manager = TutorialManager::Instance();
    if (manager.GetTutorialIndex() == tutorialIndex)
        manager.StartRoutine(manager.IncreaseTutorialIndexRoutine(tutorialIndex));
}
