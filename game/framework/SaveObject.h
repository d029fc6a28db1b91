#pragma once
// The base of every component that owns saved state. It saves when the application quits or
// is paused, and only while the save switch (SaveSwitch, the runtime editor) is on.
//
// Between a level win and the next level reset no save object writes (see
// LevelState::HoldLevelSaves): the win has just written what the game starts from until the
// next level is under way (the player's records when they are kept, the paid level zone), and
// anything written on the win screen, the wallet above all, would make the next level start
// from what the player happened to do there.

#include "platform/Component.h"

class SaveObject : public Component {
public:
    void Quitting() override;
    // The flag is not looked at: saving happens both on pause and on resume.
    void Paused(bool paused) override;
    // Saves now, for a write that cannot wait for the next quit or pause (an upgrade bought
    // changes its owner's record). Like every such write it does not ask the save switch: it
    // goes to the store with the purchase count that the money commit stores regardless, and
    // the two must agree. The hold from a win to the next reset applies as to every save.
    void SaveNow();

protected:
    virtual void SaveGame() = 0;

private:
    void SaveIfActive();
};
