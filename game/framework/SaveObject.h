#pragma once
// The base of every component that owns saved state. It saves when the application quits or
// is paused, and only while the save switch (SaveSwitch, the runtime editor) is on.
//
// Between a level win and the next level reset the level's save objects write nothing (see
// LevelState::HoldLevelSaves): the win has just deleted the save file, and what they would
// write is the won level. Every save object gets this without code of its own; only those that
// belong to the whole run rather than to a level (the player's records and the wallet) say so
// with OutlivesLevel().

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
    // True for state that lives across levels and so keeps saving on the win screen.
    virtual bool OutlivesLevel() const { return false; }

private:
    void SaveIfActive();
};
