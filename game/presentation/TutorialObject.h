#pragma once
// One step of the first level's tutorial: a marker with an icon. Its enabled flag marks the
// current step; the tutorial manager enables and disables it as the steps go by.

#include <string>

#include "platform/Component.h"
#include "platform/EnumNames.h"
#include "platform/Ref.h"
#include "platform/SceneNode.h"

enum class TutorialType { Money = 0, Unlock = 1, Trigger = 2 };
inline constexpr EnumName kTutorialTypeNames[] = {{"Money", 0}, {"Unlock", 1}, {"Trigger", 2}};
constexpr std::span<const EnumName> FieldEnumNames(TutorialType) {
    return kTutorialTypeNames;
}

class TutorialObject : public Component {
public:
    Ref<SceneNode> tutorialIcon;
    TutorialType tutorialType = TutorialType::Trigger;
    // This object's step, matching its place in the manager's list.
    int tutorialIndex = 0;
    // What the step asks of the player, in a few words ("Pick up the cash"); shown while the
    // step is current.
    std::string tutorialText;

    void Fields(FieldVisitor& visitor) override;
    // Removes what has no further use: a money marker once its step is saved, and every
    // marker on a later level. Done when the marker comes into the scene, not at its start: a
    // disabled component never starts, and the manager disables the steps already done.
    void Created() override;
    void TriggerEntered(Collider& other) override;
    // The character reached the marker: the step may be completed. A money marker is taken
    // once; the note it sits on calls this itself before the pick-up is committed, so the step
    // it completes goes into that commit, whichever of the two hears the touch first.
    void Touched();

    void EnableTutorialIcon();
    void DisableTutorialIcon();
    // The unlock zone that carries this marker has been paid.
    void UnlockTutorialIncrease();

private:
    bool _isTaken = false;
};
