#pragma once
// The three facts about the level being played that many components need: which level it is
// (the "Level" preference), which node holds it, and whether its package machine has come into
// play. The level manager (game/level/) is this state with the level driver on top; code
// below the driver reads it here, so it needs no link to the driver.

#include <string_view>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneNode.h"
#include "platform/Signal.h"

class LevelState : public Component {
public:
    // The number of levels completed so far; the level shown to the player is this + 1.
    static constexpr std::string_view PrefsLevelKey = "Level";

    // The scene's level manager seen as its state; without one, a hidden state with no level.
    static LevelState& Instance();

    // The current level's node; objects made during play are parented to it so they vanish with it.
    SceneNode* GetCurrentLevelObject() const { return _currentLevel.Get(); }
    // Read afresh from the preferences at every call.
    int GetCurrentLevel() const;
    bool IsPackageMachineUnlocked() const { return _isPackageMachineUnlocked; }
    // From a win until the next level reset the save objects write nothing (SaveObject).
    bool AreLevelSavesHeld() const { return _areLevelSavesHeld; }

    void OnPackageMachineUnlock();

    void Enabled() override;
    void Disabled() override;

protected:
    void SetPackageMachineUnlocked(bool unlocked) { _isPackageMachineUnlocked = unlocked; }

    Ref<SceneNode> _currentLevel;

private:
    void HoldLevelSaves();
    void ReleaseLevelSaves();

    bool _isPackageMachineUnlocked = false;
    bool _areLevelSavesHeld = false;
    SignalConnections<3> _connections;
};
