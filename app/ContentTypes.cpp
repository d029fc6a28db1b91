/*
 * Makes the content's classes known by calling the engine's registration function and then that of
 * each library in turn.
 */
#include "app/ContentTypes.h"

#include "areas/AreasTypes.h"
#include "areas/drop/DropAreasTypes.h"
#include "drones/DronesTypes.h"
#include "drones/behaviour/DroneBehaviourTypes.h"
#include "economy/money/MoneyTypes.h"
#include "economy/upgrades/UpgradesTypes.h"
#include "economy/zones/ZonesTypes.h"
#include "engine/world/GameWorld.h"
#include "framework/FrameworkTypes.h"
#include "framework/level/LevelTypes.h"
#include "library/LibraryTypes.h"
#include "machines/package/PackageTypes.h"
#include "machines/trucks/TrucksTypes.h"
#include "player/PlayerTypes.h"
#include "presentation/PresentationTypes.h"

// A class whose library is not called here stays unregistered by this function, so a new library
// needs both its include and its call added. Nothing here guards against a second call.
void RegisterContentTypes() {
    engine::RegisterEngineTypes();
    RegisterLibraryTypes();
    RegisterFrameworkTypes();
    RegisterPresentationTypes();
    RegisterPlayerTypes();
    RegisterTrucksTypes();
    RegisterAreasTypes();
    RegisterDropAreasTypes();
    RegisterPackageTypes();
    RegisterMoneyTypes();
    RegisterZonesTypes();
    RegisterUpgradesTypes();
    RegisterDronesTypes();
    RegisterDroneBehaviourTypes();
    RegisterLevelTypes();
}
