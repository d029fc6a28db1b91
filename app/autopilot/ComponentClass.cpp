/*
 * Sorts a component by its class alone, through dynamic_cast, so a subclass counts as its base.
 * RoleOf picks one role from an ordered list of tests, and Classify adds the zone kind and three
 * flags that are tested separately from the role. Nothing here reads the component's state, which
 * is what lets one answer serve a whole class.
 */
#include "app/autopilot/ComponentClass.h"

#include "areas/BoxCollectArea.h"
#include "areas/ItemCollectArea.h"
#include "areas/drop/BoxDropArea.h"
#include "areas/drop/ItemDropArea.h"
#include "economy/money/Money.h"
#include "economy/upgrades/UpgradeZone.h"
#include "economy/zones/LevelZone.h"
#include "economy/zones/UnlockZone.h"
#include "framework/level/LevelChangeButton.h"
#include "machines/trucks/BoxTruck.h"
#include "platform/Joystick.h"
#include "player/Box.h"
#include "player/Item.h"
#include "player/MoneyPresenter.h"

namespace {

// A class that is more than one of these things is taken for the first that fits.
Role RoleOf(const Component* c) {
    if (dynamic_cast<const ItemCollectArea*>(c)) return Role::ItemCollectArea;
    if (dynamic_cast<const BoxCollectArea*>(c)) return Role::BoxCollectArea;
    if (dynamic_cast<const ItemDropArea*>(c)) return Role::ItemDropArea;
    if (dynamic_cast<const BoxDropArea*>(c)) return Role::BoxDropArea;
    if (dynamic_cast<const Zone*>(c)) return Role::Zone;
    if (dynamic_cast<const Money*>(c)) return Role::Note;
    if (dynamic_cast<const Joystick*>(c)) return Role::Stick;
    if (dynamic_cast<const LevelChangeButton*>(c)) return Role::LevelButton;
    if (dynamic_cast<const BoxTruck*>(c)) return Role::BoxTruck;
    if (dynamic_cast<const MoneyPresenter*>(c)) return Role::MoneyCounter;
    // Item and box classes that match no test above land here; their flags are still set by
    // Classify.
    return Role::Other;
}

}  // namespace

ComponentClass Classify(const Component& component) {
    const Component* c = &component;
    // The zone kind falls back to Unlock for whatever is neither a level nor an upgrade zone,
    // non-zones included, so it means something only beside Role::Zone.
    return {.role = RoleOf(c),
            .zoneKind = dynamic_cast<const LevelZone*>(c)     ? ZoneKind::Level
                        : dynamic_cast<const UpgradeZone*>(c) ? ZoneKind::Upgrade
                                                              : ZoneKind::Unlock,
            .stackable = dynamic_cast<const Stackable*>(c) != nullptr,
            .item = dynamic_cast<const Item*>(c) != nullptr,
            .box = dynamic_cast<const Box*>(c) != nullptr};
}
