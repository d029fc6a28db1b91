#pragma once
// What the look makes of a component, told from its class alone: which of the things a player
// tells apart on screen it makes its node (an area, a zone, a note, a control, a truck, the
// money counter), and whether it makes the node an object that can lie on a place or ride in
// the tower. Every component of one class gets the same answer, so it is worked out once per
// class and remembered.

#include <cstdint>

#include "app/autopilot/Sight.h"
#include "app/classes/ClassMemo.h"

enum class Role : std::uint8_t {
    Other,
    ItemCollectArea,
    BoxCollectArea,
    ItemDropArea,
    BoxDropArea,
    Zone,
    Note,
    Stick,
    LevelButton,
    BoxTruck,
    MoneyCounter,
};

struct ComponentClass {
    Role role = Role::Other;
    // For Role::Zone.
    ZoneKind zoneKind = ZoneKind::Unlock;
    bool stackable = false;
    bool item = false;
    bool box = false;
};

ComponentClass Classify(const Component& component);
using ComponentClasses = ClassMemo<ComponentClass, &Classify>;
