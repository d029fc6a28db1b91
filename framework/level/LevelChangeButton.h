#pragma once
// Wires an on-screen button (the win panel's "next" and "replay") to the level manager. It sits
// on the button's node and listens to its taps while enabled.

#include "platform/Component.h"

enum class LevelChange { Next = 0, Replay = 1 };

class LevelChangeButton : public Component {
public:
    LevelChange change = LevelChange::Next;

    void Fields(FieldVisitor& visitor) override;
    void Enabled() override;
    void Disabled() override;

    void OnClick();
};
