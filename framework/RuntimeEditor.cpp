/*
 * Exposes the save flag to a field visitor as isSaveActive.
 */
#include "framework/RuntimeEditor.h"

#include "platform/Fields.h"

void RuntimeEditor::Fields(FieldVisitor& visitor) {
    visitor.Field("isSaveActive", isSaveActive);
}
