#pragma once
// The content check's findings on the content as it is now, run after every edit: a row per
// finding, those about the open file first. Clicking one selects the node it is about and has
// the inspector show its field. The line above the rows says how long the last edit's load and
// check took, so a designer sees what the live check costs.

#include "app/edit_window/EditorContext.h"

class FindingsPanel {
public:
    // The panel's contents, in the current ImGui window.
    void Draw(EditorContext& context);
};
