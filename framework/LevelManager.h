#pragma once
// Owns the three facts about the level being played: which level it is (the "Level"
// preference), which node holds it, and whether its package machine has come into play.

#include <string_view>
#include <vector>

#include "framework/SceneSingleton.h"
#include "platform/Fields.h"
#include "platform/Template.h"

class LevelManager : public SceneSingleton<LevelManager> {
public:
    // The number of levels completed so far; the level shown to the player is this + 1.
    static constexpr std::string_view PrefsLevelKey = "Level";

    std::vector<AssetRef<Template>> levels;
    bool savePlayerProgress = false;

    void Fields(FieldVisitor& visitor) override;
    void Enabled() override;
    void Disabled() override;

    // The current level's node; objects made during play are parented to it so they vanish with it.
    SceneNode* GetCurrentLevelObject() const { return _currentLevel.Get(); }
    // Read afresh from the preferences at every call.
    int GetCurrentLevel() const;
    bool IsPackageMachineUnlocked() const { return _isPackageMachineUnlocked; }

    void OnPackageMachineUnlock();

protected:
    void OnLevelWin() override;

private:
    std::vector<AssetRef<Template>> _shuffledLevels;
    Ref<SceneNode> _currentLevel;
    bool _isPackageMachineUnlocked = false;
};
