/*
 * Finds the scene's save switch through a cache shared by all callers, and exposes its flag to
 * field visitors.
 */
#include "framework/SaveSwitch.h"

#include "framework/SingletonLookup.h"
#include "platform/Fields.h"

SaveSwitch& SaveSwitch::Instance() {
    static Ref<SaveSwitch> cache;
    return singleton_lookup::FindOrCreateHidden<SaveSwitch>(cache, false);
}

void SaveSwitch::Fields(FieldVisitor& visitor) {
    visitor.Field("isSaveActive", isSaveActive);
}
