/*
 * Makes both trucks, their handlers and the label's presenter known by name. Truck itself is not
 * registered: its pure virtual TruckSettingsInstance makes it abstract, so no object of it can be
 * created.
 */
#include "machines/trucks/TrucksTypes.h"

#include "machines/trucks/BoxTruck.h"
#include "machines/trucks/BoxTruckHandler.h"
#include "machines/trucks/ItemTruck.h"
#include "machines/trucks/ItemTruckHandler.h"
#include "machines/trucks/TruckNeedsPresenter.h"
#include "platform/TypeRegistry.h"

void RegisterTrucksTypes() {
    TypeRegistry::Component<BoxTruck>("BoxTruck");
    TypeRegistry::Component<ItemTruck>("ItemTruck");
    TypeRegistry::Component<TruckNeedsPresenter>("TruckNeedsPresenter");
    TypeRegistry::Component<BoxTruckHandler>("BoxTruckHandler");
    TypeRegistry::Component<ItemTruckHandler>("ItemTruckHandler");
}
