#pragma once
// Development controls of the running game, meant for buttons of a development UI: money for
// the wallet and a fresh save file. The save switch it carries (isSaveActive) is the
// framework's SaveSwitch, which every save object reads.

#include "game/framework/SaveSwitch.h"
#include "game/framework/SceneSingleton.h"

class RuntimeEditor : public SceneSingleton<RuntimeEditor, SaveSwitch> {
public:
    // The wallet grows by `amount` and announces it, so the money counter shows the new total.
    void AddMoney(int amount);
    // DeleteSaveFile is the switch's: what is running keeps its state, the next save writes it again.

protected:
    void OnLevelWin() override {}
};
