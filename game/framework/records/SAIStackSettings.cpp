/*
 * Raises the inherited stack limit by plain addition and adds no fields.
 */
#include "game/framework/records/SAIStackSettings.h"

void SAIStackSettings::UpdateAIStack(int stackIncrease) {
    stackLimit += stackIncrease;
}

void SAIStackSettings::Fields(FieldVisitor& v) {
    StackFields(v);
}
