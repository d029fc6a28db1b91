#include "app/ContentTypes.h"

#include "engine/world/GameWorld.h"
#include "framework/FrameworkTypes.h"
#include "library/LibraryTypes.h"

void RegisterContentTypes() {
    engine::RegisterEngineTypes();
    RegisterLibraryTypes();
    RegisterFrameworkTypes();
}
