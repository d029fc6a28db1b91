#pragma once
// A development control of the running game: a tap adds `amount` to the wallet or deletes the
// save file, through the scene's runtime editor.

#include "game/level/TapControl.h"
#include "platform/EnumNames.h"

enum class RuntimeEditorControl { AddMoney = 0, DeleteSaveFile = 1 };
inline constexpr EnumName kRuntimeEditorControlNames[] = {{"AddMoney", 0}, {"DeleteSaveFile", 1}};
constexpr std::span<const EnumName> FieldEnumNames(RuntimeEditorControl) {
    return kRuntimeEditorControlNames;
}

class RuntimeEditorButton : public TapControl {
public:
    RuntimeEditorControl control = RuntimeEditorControl::AddMoney;
    // What AddMoney adds per tap; a negative amount takes money away.
    int amount = 100;

    void Fields(FieldVisitor& visitor) override;
    void OnClick() override;
};
