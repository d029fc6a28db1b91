/*
 * Names the drop area's note template, box range and pay factor for a field visitor.
 */
#include "game/framework/records/SBoxDropAreaSettings.h"

#include "platform/Fields.h"

void SBoxDropAreaSettings::Fields(FieldVisitor& v) {
    v.Field("MoneyTemplate", moneyTemplate);
    v.Field("NeedsInterval", needsInterval);
    v.Field("MoneyFactor", moneyFactor);
}
