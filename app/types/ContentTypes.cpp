/*
 * Runs the registration functions of the engine, the library and the game's parts in one fixed
 * sequence, the engine first. Content can name a class only once it is registered, so this has to
 * run before the content folder is loaded, as SetUpGameWorld does. A new group of types needs both
 * its header and its call here.
 */
#include "app/types/ContentTypes.h"

#include "engine/world/GameWorld.h"
#include "game/areas/collect/AreasTypes.h"
#include "game/areas/drop/DropAreasTypes.h"
#include "game/drones/behaviour/DroneBehaviourTypes.h"
#include "game/drones/fleet/DronesTypes.h"
#include "game/economy/money/MoneyTypes.h"
#include "game/economy/upgrades/UpgradesTypes.h"
#include "game/economy/zones/ZonesTypes.h"
#include "game/feedback/FeedbackTypes.h"
#include "game/framework/FrameworkTypes.h"
#include "game/level/LevelTypes.h"
#include "game/machines/package/PackageTypes.h"
#include "game/machines/trucks/TrucksTypes.h"
#include "game/player/PlayerTypes.h"
#include "game/presentation/PresentationTypes.h"
#include "library/LibraryTypes.h"

void RegisterContentTypes() {
    engine::RegisterEngineTypes();
    RegisterLibraryTypes();
    RegisterFrameworkTypes();
    RegisterFeedbackTypes();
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
