/*
 * Lists the shared stack fields for the derived records. Each must call this from its own
 * Fields(), or a visitor would miss the stack limit that upgrades change.
 */
#include "game/framework/records/StackSettings.h"

#include "platform/Fields.h"

void StackSettings::StackFields(FieldVisitor& v) {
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
