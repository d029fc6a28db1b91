#pragma once
// The base of every component that owns saved state. It saves when the application quits or
// is paused, and only while the save switch (RuntimeEditor::isSaveActive) is on.

#include "platform/Component.h"

class SaveObject : public Component {
public:
    void Quitting() override;
    // The flag is not looked at: saving happens both on pause and on resume.
    void Paused(bool paused) override;

protected:
    virtual void SaveGame() = 0;

private:
    void SaveIfActive();
};
