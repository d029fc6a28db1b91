#include "game/presentation/TutorialManager.h"

#include <string>

#include "game/framework/Helpers.h"
#include "game/framework/LevelState.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/SaveStore.h"
#include "platform/Scene.h"

void TutorialManager::Fields(FieldVisitor& visitor) {
    visitor.Field("tutorialObjects", tutorialObjects);
}

void TutorialManager::Started() {
    if (LevelState::Instance().GetCurrentLevel() > 0) {
        Scene::DestroyImmediate(Node());
        return;
    }
    // A step's object may go before its step is over (a money note flies off to the counter);
    // its icon is still hidden when the step is done.
    _stepIcons.clear();
    for (const Ref<TutorialObject>& step : tutorialObjects)
        _stepIcons.push_back(step ? step->tutorialIcon : nullptr);
    const int stored = SaveStore::GetInt(TutorialSaveString, 0);
    _tutorialIndex = stored;
    if (stored < 0 || stored > StepCount()) {
        // A save from a longer tutorial, or a damaged one: start over rather than index past the list.
        _tutorialIndex = stored < 0 ? 0 : StepCount();
        Log::Error("TutorialManager: \"" + std::string(TutorialSaveString) + "\" holds step " +
                   std::to_string(stored) + " of a tutorial of " + std::to_string(StepCount()) +
                   " steps; using step " + std::to_string(_tutorialIndex));
    }
    Log::Info(std::to_string(_tutorialIndex));
    // Steps completed in an earlier run show nothing, also one authored with its icon shown.
    for (int done = 0; done + 1 < _tutorialIndex; ++done) DisableTutorial(done);
    SetTutorialObject();
}

void TutorialManager::IncreaseTutorialIndex() {
    StartRoutine(IncreaseTutorialIndexRoutine(StackStep));
}

int TutorialManager::StepToStore() const {
    return _completedStep == _tutorialIndex && !IsFinished() ? _tutorialIndex + 1 : _tutorialIndex;
}

Routine TutorialManager::IncreaseTutorialIndexRoutine(int step) {
    Log::Info("called increase");
    if (!IsFinished() && _tutorialIndex == step) _completedStep = step;
    co_await Helpers::GetWait(0.25f);
    if (IsFinished() || _tutorialIndex != step) co_return;
    ++_tutorialIndex;
    if (IsFinished()) {
        DisableTutorial(_tutorialIndex - 1);
        co_return;
    }
    Log::Info("tutorial " + std::to_string(_tutorialIndex));
    SetTutorialObject();
}

void TutorialManager::SetTutorialObject() {
    if (_tutorialIndex > 0) DisableTutorial(_tutorialIndex - 1);
    if (!IsFinished()) EnableTutorial(_tutorialIndex);
}

void TutorialManager::DisableTutorial(int tutorialIndex) {
    TutorialObject* step = tutorialObjects[static_cast<std::size_t>(tutorialIndex)].Get();
    if (!step) {
        const auto at = static_cast<std::size_t>(tutorialIndex);
        if (SceneNode* icon = at < _stepIcons.size() ? _stepIcons[at].Get() : nullptr) icon->SetActive(false);
        return;
    }
    step->DisableTutorialIcon();
    step->SetEnabled(false);
}

void TutorialManager::EnableTutorial(int tutorialIndex) {
    TutorialObject* step = tutorialObjects[static_cast<std::size_t>(tutorialIndex)].Get();
    if (!step) return;
    step->SetEnabled(true);
    step->EnableTutorialIcon();
}

void TutorialManager::SaveGame() {
    Log::Info("tutoriual saved");
    Log::Info("save ibndex " + std::to_string(_tutorialIndex));
    SaveStore::SetInt(TutorialSaveString, StepToStore());
}
