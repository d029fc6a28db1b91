/*
 * Exposes the whole item list to a field visitor as one field.
 */
#include "game/framework/records/SItemListSettings.h"

#include "platform/Fields.h"

void SItemListSettings::Fields(FieldVisitor& v) {
    v.Field("Items", items);
}
