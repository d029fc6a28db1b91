#pragma once
// What the autopilot sees in one look at the screen: where the character and the places of
// the level are, what lies on them, what the character carries, the prices on the zones, the
// money counter, and the on-screen controls. Plain values and handles only: the planner
// decides from this and nothing else.

#include <optional>
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneNode.h"

// A patch of floor where carried objects change hands, with the objects seen lying on it.
struct PlaceSight {
    Ref<SceneNode> node;
    Vec3 position;
    int objects = 0;
};

enum class ZoneKind { Unlock, Upgrade, Level };

// A priced patch of floor, with what its price label reads.
struct ZoneSight {
    Ref<SceneNode> node;
    Vec3 position;
    ZoneKind kind = ZoneKind::Unlock;
    // The remaining price shown ("$40"), or nothing when the label reads "FULL" or is missing.
    std::optional<int> price;
};

struct Sight {
    Ref<SceneNode> player;
    Vec3 playerPosition;
    int carriedItems = 0;
    int carriedBoxes = 0;
    // The "full" indicator above the character is showing.
    bool towerFull = false;
    // What the money counter reads; nothing while no counter is on screen.
    std::optional<int> wallet;

    std::vector<PlaceSight> itemCollectAreas;
    std::vector<PlaceSight> itemDropAreas;
    std::vector<PlaceSight> boxCollectAreas;
    std::vector<PlaceSight> boxDropAreas;
    std::vector<ZoneSight> zones;
    // Money notes lying still on the floor, waiting to be picked up.
    std::vector<Vec3> notes;

    // Where to put the finger down to steer: the joystick's touch area, when it is shown.
    std::optional<Vec2> stickPressPoint;
    // Screen pixels from the stick's centre to full deflection.
    float stickRangePixels = 100;
    // The win panel's "next level" control, in screen pixels, when it is shown.
    std::optional<Vec2> nextLevelButton;

    int Carried() const { return carriedItems + carriedBoxes; }
};
