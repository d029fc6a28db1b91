/*
 * Raises the stack limit and names the record's fields for a visitor.
 */
#include "framework/records/SAIStackSettings.h"

#include "platform/Fields.h"

// Adds to the current limit, so calls accumulate: 5 raised by 2 and then by 3 gives 10.
void SAIStackSettings::UpdateAIStack(int stackIncrease) {
    stackLimit += stackIncrease;
}

void SAIStackSettings::Fields(FieldVisitor& v) {
    v.Field("StackLimit", stackLimit);
    v.Field("StackCollectInterval", stackCollectInterval);
    v.Field("StackCollectDuration", stackCollectDuration);
    v.Field("StackCollectHeight", stackCollectHeight);
    v.Field("StackCollectEase", stackCollectEase);
    v.Field("StackDropInterval", stackDropInterval);
    v.Field("StackDropDuration", stackDropDuration);
    v.Field("StackDropHeight", stackDropHeight);
    v.Field("StackDropEase", stackDropEase);
}
