/*
 * Enters the placeable zone components in the type registry under the names content uses for them.
 * The Zone base is abstract, so it has no entry of its own.
 */
#include "economy/zones/ZonesTypes.h"

#include "economy/zones/LevelZone.h"
#include "economy/zones/UnlockMoneyPresenter.h"
#include "economy/zones/UnlockZone.h"
#include "economy/zones/ZoneNamePresenter.h"
#include "platform/TypeRegistry.h"

void RegisterZonesTypes() {
    TypeRegistry::Component<UnlockZone>("UnlockZone");
    TypeRegistry::Component<LevelZone>("LevelZone");
    TypeRegistry::Component<UnlockMoneyPresenter>("UnlockMoneyPresenter");
    TypeRegistry::Component<ZoneNamePresenter>("ZoneNamePresenter");
}
