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

protected:
    virtual void SaveGame() = 0;
    // True for state that lives across levels and so keeps saving on the win screen.
    virtual bool OutlivesLevel() const { return false; }

private:
    void SaveIfActive();
};
