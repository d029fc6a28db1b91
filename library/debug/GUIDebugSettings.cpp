/*
 * Names the two cell sizes and the text style for a field visitor.
 */
#include "library/debug/GUIDebugSettings.h"

#include "platform/Fields.h"

void GUIDebugSettings::Fields(FieldVisitor& visitor) {
    visitor.Field("guiItemHeight", guiItemHeight);
    visitor.Field("guiItemWidth", guiItemWidth);
    // The style's names join this record's own list without a prefix.
    guiStyle.Fields(visitor);
}
