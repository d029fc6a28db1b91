#pragma once
// The save switch, and the development controls of the running game.

#include "framework/SceneSingleton.h"

class RuntimeEditor : public SceneSingleton<RuntimeEditor> {
public:
    // No default in the editor: saving is off unless the scene turns it on.
    bool isSaveActive = false;

    void Fields(FieldVisitor& visitor) override;

protected:
    void OnLevelWin() override {}
};
