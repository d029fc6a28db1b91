/*
 * Routes a tap to the scene's runtime editor; DeleteSaveFile ignores `amount`, and the other
 * control hands it to AddMoney.
 */
#include "game/level/RuntimeEditorButton.h"

#include "game/level/RuntimeEditor.h"
#include "platform/Fields.h"

void RuntimeEditorButton::Fields(FieldVisitor& visitor) {
    visitor.Field("control", control);
    visitor.Field("amount", amount);
}

void RuntimeEditorButton::OnClick() {
    RuntimeEditor& editor = RuntimeEditor::Instance();
    if (control == RuntimeEditorControl::DeleteSaveFile)
        editor.DeleteSaveFile();
    else
        editor.AddMoney(amount);
}
