#pragma once
// The win panel's "next" and "replay" controls: a tap asks the level manager for the next level
// or for the same level again.

#include "game/level/TapControl.h"
#include "platform/EnumNames.h"

enum class LevelChange { Next = 0, Replay = 1 };
inline constexpr EnumName kLevelChangeNames[] = {{"Next", 0}, {"Replay", 1}};
constexpr std::span<const EnumName> FieldEnumNames(LevelChange) {
    return kLevelChangeNames;
}

class LevelChangeButton : public TapControl {
public:
    LevelChange change = LevelChange::Next;

    void Fields(FieldVisitor& visitor) override;
    void OnClick() override;
};
