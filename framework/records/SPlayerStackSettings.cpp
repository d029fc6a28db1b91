/*
 * Raises the carried stack's limit and names the record's fields for a visitor.
 */
#include "framework/records/SPlayerStackSettings.h"

#include "platform/Fields.h"

void SPlayerStackSettings::IncreaseStackLimit(int increaseAmount) {
    stackLimit += increaseAmount;
}

// The strings, not the member names, are what the visitor gets: renaming a member changes nothing
// for it, while changing a string does.
void SPlayerStackSettings::Fields(FieldVisitor& v) {
    v.Field("StackMaxTextShowDuration", stackMaxTextShowDuration);
    v.Field("StackRowLimit", stackRowLimit);
    v.Field("StackBaseOffset", stackBaseOffset);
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
