/*
 * Gives the type registry a name for each concrete truck component.
 */
#include "game/machines/trucks/TrucksTypes.h"

#include "game/machines/trucks/BoxTruck.h"
#include "game/machines/trucks/BoxTruckHandler.h"
#include "game/machines/trucks/ItemTruck.h"
#include "game/machines/trucks/ItemTruckHandler.h"
#include "game/machines/trucks/TruckNeedsPresenter.h"
#include "platform/TypeRegistry.h"

void RegisterTrucksTypes() {
    // Truck itself has no entry because it is abstract. Content finds a type by this string, so
    // renaming one breaks content that uses it.
    TypeRegistry::Component<BoxTruck>("BoxTruck");
    TypeRegistry::Component<ItemTruck>("ItemTruck");
    TypeRegistry::Component<TruckNeedsPresenter>("TruckNeedsPresenter");
    TypeRegistry::Component<BoxTruckHandler>("BoxTruckHandler");
    TypeRegistry::Component<ItemTruckHandler>("ItemTruckHandler");
}
