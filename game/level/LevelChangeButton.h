#pragma once
// The win panel's "next" and "replay" controls: a tap asks the level manager for the next level
// or for the same level again.

#include "game/level/TapControl.h"

enum class LevelChange { Next = 0, Replay = 1 };

class LevelChangeButton : public TapControl {
public:
    LevelChange change = LevelChange::Next;

    void Fields(FieldVisitor& visitor) override;
    void OnClick() override;
};
