#pragma once
// Decides which level template is played, instantiates it, throws the previous one away and
// announces the new level with EventBus::OnLevelReset. A win clears the save store, keeping the
// player's records when told to. The level state it drives (which level, its node, the machine
// flag) is LevelState, which code below the driver reads.
//
// The authored list is played in order once; after the last level, the list is played again
// without its first level, in a new random order on every pass. The order of the pass under
// way is kept in the preferences ("PassOrder"), so a restart goes on with the level that was
// being played.

#include <string_view>
#include <vector>

#include "game/framework/LevelState.h"
#include "game/framework/SceneSingleton.h"
#include "game/level/PassOrder.h"
#include "platform/Fields.h"
#include "platform/Routine.h"
#include "platform/Signal.h"
#include "platform/Template.h"

class LevelManager : public SceneSingleton<LevelManager, LevelState> {
public:
    // The order of the shuffled pass under way (PassOrder); absent until the first pass.
    static constexpr std::string_view PrefsPassOrderKey = "PassOrder";

    std::vector<AssetRef<Template>> levels;
    bool savePlayerProgress = false;

    void Fields(FieldVisitor& visitor) override;
    void Enabled() override;
    void Started() override;
    void Disabled() override;

    // Entry points for on-screen controls (LevelChangeButton). Ignored, with a log line, while
    // a level change is running: a second change would instantiate a second level.
    void NextLevel();
    void ReplayLevel();

    // The levels still to be played in this pass; entry 0 is the one being played.
    const std::vector<AssetRef<Template>>& ShuffledLevels() const { return _shuffledLevels; }
    bool IsChangingLevel() const { return _levelChange.IsRunning(); }

protected:
    void OnLevelWin() override;

private:
    void CreateLevelList();
    // Every listed level but the first: the stored pass from where the counter says, or once
    // that pass is over (or none is stored) a new one, drawn and stored.
    void CreatePass(const std::vector<AssetRef<Template>>& listed, int completed);
    static PassOrder DrawPass(int length, int completed);
    Routine LevelChangeRoutine();
    void ClearAllAreas();
    // Re-saves the player's runtime records into the emptied store (the win's batch).
    void SavePlayerProgress();
    // Deletes the save file and keeps the player's records when asked, in one commit.
    void ClearSaveForTheNextLevel();
    // False, with the reason in the log, when no change may start now.
    bool CanChangeLevel(std::string_view caller) const;
    void StartLevelChange();

    std::vector<AssetRef<Template>> _shuffledLevels;
    RoutineHandle _levelChange;
    SignalConnections<1> _winConnection;
    // From a win until the change that leaves the won level.
    bool _isWon = false;
};
