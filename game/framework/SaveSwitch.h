#pragma once
// The switch that turns saving on or off for the whole game. The runtime editor
// (game/level/) is this switch with the development controls on top; save objects read
// it here, so they need no link to the controls.

#include "platform/Component.h"

class SaveSwitch : public Component {
public:
    // The scene's runtime editor seen as its switch; without one, a hidden switch that is off.
    static SaveSwitch& Instance();

    // No default in the editor: saving is off unless the scene turns it on.
    bool isSaveActive = false;

    // Deletes the save file under the running game. What runs keeps its state, and the next
    // Quitting or Paused with the switch on writes all of it again: every save object, also
    // those the moment does not reach because their node is inactive (an opened zone, a taken
    // note), whose state would otherwise never reach the store again.
    void DeleteSaveFile();

    void Fields(FieldVisitor& visitor) override;
    void Quitting() override;
    void Paused(bool paused) override;

private:
    void SaveWhatTheMomentMisses();

    bool _saveFileDeleted = false;
};
