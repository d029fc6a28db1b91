/*
 * Sorts a component by dynamic_cast alone, reading none of its fields. RoleOf settles on a single
 * role, and Classify adds the zone kind and three flags that are tested independently of it. The
 * answer may be remembered per class only because no instance state enters it, so a test on a
 * field here would give one object's answer to all others of its class.
 */
#include "app/autopilot/ComponentClass.h"

#include "game/areas/collect/BoxCollectArea.h"
#include "game/areas/collect/ItemCollectArea.h"
#include "game/areas/drop/BoxDropArea.h"
#include "game/areas/drop/ItemDropArea.h"
#include "game/economy/money/Money.h"
#include "game/economy/upgrades/UpgradeZone.h"
#include "game/economy/zones/LevelZone.h"
#include "game/economy/zones/UnlockZone.h"
#include "game/level/LevelChangeButton.h"
#include "game/machines/trucks/BoxTruck.h"
#include "game/player/Box.h"
#include "game/player/Item.h"
#include "game/player/MoneyPresenter.h"
#include "platform/Joystick.h"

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
    // Other does not mean unimportant: SceneView acts on the item and box flags before it looks at
    // the role.
    return Role::Other;
}

}  // namespace

ComponentClass Classify(const Component& component) {
    const Component* c = &component;
    // Whatever is neither a LevelZone nor an UpgradeZone gets Unlock, even a component that is no
    // zone.
    return {.role = RoleOf(c),
            .zoneKind = dynamic_cast<const LevelZone*>(c)     ? ZoneKind::Level
                        : dynamic_cast<const UpgradeZone*>(c) ? ZoneKind::Upgrade
                                                              : ZoneKind::Unlock,
            .stackable = dynamic_cast<const Stackable*>(c) != nullptr,
            .item = dynamic_cast<const Item*>(c) != nullptr,
            .box = dynamic_cast<const Box*>(c) != nullptr};
}
