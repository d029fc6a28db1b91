#include "app/ContentTypes.h"

#include "engine/world/GameWorld.h"
#include "framework/FrameworkTypes.h"

void RegisterContentTypes() {
    engine::RegisterEngineTypes();
    RegisterFrameworkTypes();
}
