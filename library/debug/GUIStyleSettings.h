#pragma once
// The text style of the watch-list rows as authored: font size and the four offsets of the
// label style (left, right, top, bottom, in pixels).

#include "platform/Gui.h"

class FieldVisitor;

struct GUIStyleSettings {
    int fontSize = 24;
    RectOffset border;
    RectOffset padding;
    RectOffset margin;
    RectOffset overflow;

    // The default label style with these values in place.
    GuiStyle LabelStyle() const;
    // Declared as "fontSize", "border.left" ... "overflow.bottom".
    void Fields(FieldVisitor& visitor);
};
