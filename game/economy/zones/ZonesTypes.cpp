/*
 * Ties the names used in content to the concrete zone classes and their label presenters. Zone
 * itself is abstract, so only its subclasses can be registered.
 */
#include "game/economy/zones/ZonesTypes.h"

#include "game/economy/zones/LevelZone.h"
#include "game/economy/zones/UnlockMoneyPresenter.h"
#include "game/economy/zones/UnlockZone.h"
#include "game/economy/zones/ZoneNamePresenter.h"
#include "platform/TypeRegistry.h"

void RegisterZonesTypes() {
    TypeRegistry::Component<UnlockZone>("UnlockZone");
    TypeRegistry::Component<LevelZone>("LevelZone");
    TypeRegistry::Component<UnlockMoneyPresenter>("UnlockMoneyPresenter");
    TypeRegistry::Component<ZoneNamePresenter>("ZoneNamePresenter");
}
