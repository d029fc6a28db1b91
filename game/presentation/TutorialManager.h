#pragma once
// Guides the player through the first level's steps, one tutorial object per step. The current
// step is saved, so the tutorial resumes where it was left; from the second level on it removes
// itself.
//
// A step advances only from the step its trigger belongs to: two triggers of one step (two
// pickups in one frame, a zone paid again at start) advance it once, never skipping the next.
//
// A step moves on a quarter second after it is completed, but is stored as completed from the
// moment it is: what completes a step may be committed at once (the last start note taken, the
// machine zone paid), and every such commit carries the step (MoneyCommit), so a kill never
// leaves a stored step whose target is already gone.

#include <string_view>
#include <vector>

#include "game/framework/SceneSingletonSave.h"
#include "game/presentation/TutorialObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class TutorialManager : public SceneSingletonSave<TutorialManager> {
public:
    static constexpr std::string_view TutorialSaveString = "TutorialSave";
    // The step that adding anything to the player's stack completes; a Trigger marker does not.
    static constexpr int StackStep = 4;

    std::vector<Ref<TutorialObject>> tutorialObjects;

    void Fields(FieldVisitor& visitor) override;
    void Started() override;

    int GetTutorialIndex() const { return _tutorialIndex; }
    // The object of the current step; nothing once the tutorial is finished or when the
    // step's object is gone (a money note picked up on its way to the counter).
    TutorialObject* CurrentStep() const {
        return IsFinished() ? nullptr : tutorialObjects[static_cast<std::size_t>(_tutorialIndex)].Get();
    }
    bool IsFinished() const { return _tutorialIndex >= StepCount(); }
    // The step a save stores: the current one, or the next once the current one is completed.
    int StepToStore() const;

    // Called by the player's stack after an object was added on the first level.
    void IncreaseTutorialIndex();
    // Waits a quarter second, then moves on from `step` if that is still the current one.
    Routine IncreaseTutorialIndexRoutine(int step);

protected:
    void SaveGame() override;
    void OnLevelWin() override {}

private:
    int StepCount() const { return static_cast<int>(tutorialObjects.size()); }
    void SetTutorialObject();
    void DisableTutorial(int tutorialIndex);
    void EnableTutorial(int tutorialIndex);

    int _tutorialIndex = 0;
    // The step completed and about to move on, or -1.
    int _completedStep = -1;
    std::vector<Ref<SceneNode>> _stepIcons;  // each step's icon, taken at start
};
