#include "game/framework/records/SPlayerStackSettings.h"

#include "platform/Fields.h"

void SPlayerStackSettings::IncreaseStackLimit(int increaseAmount) {
    stackLimit += increaseAmount;
}

void SPlayerStackSettings::Fields(FieldVisitor& v) {
    v.Field("StackMaxTextShowDuration", stackMaxTextShowDuration);
    v.Field("StackRowLimit", stackRowLimit);
    v.Field("StackBaseOffset", stackBaseOffset);
    StackFields(v);
}
