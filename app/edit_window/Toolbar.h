#pragma once
// The bar across the top of the editor: save, undo and redo (with what they would undo or
// redo), the gizmo (move or turn) and its snapping, play from here (from an empty save or a
// copy of the current one), balance, and the status: the last refusal, or what was done.
// While the level plays, it holds the stop button and what the play reported.

#include <string>

#include "app/edit_window/EditorContext.h"
#include "app/edit_window/PanelLayout.h"

class Toolbar {
public:
    // `playing`: what is playing ("levels/Level1 from an empty save"), empty while editing.
    // `status` is what was done last ("Saved levels/Level1.json"); the bar's save sets it.
    void Draw(EditorContext& context, const PanelLayout& layout, const std::string& playing,
              std::string& status);

    // Actions shared with the keys.
    static void Save(EditorContext& context, std::string& status);
    static void Undo(EditorContext& context);
    static void Redo(EditorContext& context);

private:
    void DrawEditing(EditorContext& context, std::string& status);
};
