#include "game/framework/SaveSwitch.h"

#include "game/framework/SingletonLookup.h"
#include "platform/Fields.h"

SaveSwitch& SaveSwitch::Instance() {
    static Ref<SaveSwitch> cache;
    return singleton_lookup::FindOrCreateHidden<SaveSwitch>(cache, false);
}

void SaveSwitch::Fields(FieldVisitor& visitor) {
    visitor.Field("isSaveActive", isSaveActive);
}
