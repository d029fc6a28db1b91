/*
 * Turns the authored font size and offsets into a label style, and names them for a field visitor.
 * LabelStyle starts from the default label, so whatever it does not overwrite keeps the platform's
 * value. Fields passes the offsets through OffsetFields, which names their four sides alike.
 */
#include "library/debug/GUIStyleSettings.h"

#include <string>

#include "platform/Fields.h"

namespace {
// A name of "border" gives "border.left", "border.right" and so on.
void OffsetFields(FieldVisitor& visitor, const std::string& name, RectOffset& offset) {
    visitor.Field(name + ".left", offset.left);
    visitor.Field(name + ".right", offset.right);
    visitor.Field(name + ".top", offset.top);
    visitor.Field(name + ".bottom", offset.bottom);
}
}  // namespace

GuiStyle GUIStyleSettings::LabelStyle() const {
    GuiStyle style = GuiStyle::DefaultLabel();
    style.fontSize = fontSize;
    style.margin = margin;
    style.border = border;
    style.overflow = overflow;
    style.padding = padding;
    return style;
}

void GUIStyleSettings::Fields(FieldVisitor& visitor) {
    visitor.Field("fontSize", fontSize);
    OffsetFields(visitor, "border", border);
    OffsetFields(visitor, "padding", padding);
    OffsetFields(visitor, "margin", margin);
    OffsetFields(visitor, "overflow", overflow);
}
