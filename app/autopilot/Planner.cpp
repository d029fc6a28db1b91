/*
 * Turns each look into a goal and holds on to it until it ends. Update first notes whether the
 * load or the wallet changed, then IsFinished judges the current goal by arrival and by the time
 * since the last change, and only when it has ended do Choose and Begin set the next one. Places
 * that failed, and zones just paid, go on a resting list that Choose skips. Since the sight is
 * rebuilt at each look, a goal keeps the place's node and is matched to the fresh lists by it.
 */
#include "app/autopilot/Planner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Game seconds of standing at a place with nothing changing hands before the goal counts as
// done (or as not working).
constexpr double kCollectPatience = 1.5;
// An emptied area gets this short wait in case more objects appear.
constexpr double kEmptyAreaPatience = 0.5;
constexpr double kDeliverPatience = 2.0;
// Zones wait a moment before they take the first note.
constexpr double kZonePatience = 2.5;
constexpr double kNotePatience = 1.0;
constexpr double kWaitSeconds = 1.0;
// Longer than any walk across a stock level: the way there is blocked.
constexpr double kTravelTimeout = 30.0;

// How long a place is left alone after a visit that did nothing, and after one that did
// (a zone wants the character to step out before it sells again).
constexpr double kRestAfterRefusal = 8.0;
constexpr double kRestZoneAfterRefusal = 20.0;
constexpr double kRestZoneAfterPaying = 1.5;
constexpr double kRestUnreachable = 15.0;

constexpr float kAreaRadius = 0.5f;
constexpr float kNoteRadius = 0.3f;
// A note counts as still there when one lies this close to where it was seen.
constexpr float kSameNoteDistance = 0.3f;

// Height is ignored, so a target above or below the character can still count as reached.
float FloorDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

Goal GoalAt(GoalKind kind, const Ref<SceneNode>& place, Vec3 target, float radius) {
    return {kind, place, target, radius, true};
}

// The result points into the given list, so it is good only while that list is unchanged.
const PlaceSight* Find(const std::vector<PlaceSight>& places, const Ref<SceneNode>& node) {
    for (const PlaceSight& p : places)
        if (p.node == node) return &p;
    return nullptr;
}

const ZoneSight* FindZone(const std::vector<ZoneSight>& zones, const Ref<SceneNode>& node) {
    for (const ZoneSight& z : zones)
        if (z.node == node) return &z;
    return nullptr;
}

const PlaceSight* FindGoalPlace(const Sight& sight, const Goal& goal) {
    switch (goal.kind) {
        case GoalKind::CollectItems:
            return Find(sight.itemCollectAreas, goal.place);
        case GoalKind::CollectBoxes:
            return Find(sight.boxCollectAreas, goal.place);
        case GoalKind::DeliverItems:
            return Find(sight.itemDropAreas, goal.place);
        case GoalKind::DeliverBoxes:
            return Find(sight.boxDropAreas, goal.place);
        // Zones, notes and waiting have no entry in the four area lists.
        default:
            return nullptr;
    }
}

int CarriedFor(const Sight& sight, GoalKind kind) {
    return kind == GoalKind::DeliverBoxes ? sight.carriedBoxes : sight.carriedItems;
}

}  // namespace

// Expects `now` never to run backwards, as every timer here is a difference of two such times.
const Goal& Planner::Update(const Sight& sight, double now) {
    std::erase_if(_resting, [now](const Rest& r) { return r.until <= now; });
    // The wallet is optional, so the counter appearing or vanishing counts as a change too.
    if (sight.Carried() != _lastCarried || sight.wallet != _lastWallet) {
        _lastCarried = sight.Carried();
        _lastWallet = sight.wallet;
        _lastChange = now;
        // Changes on the way do not count for the place: only one seen after arrival keeps it from
        // being rested as a refusal.
        if (_arrivedAt >= 0) _changedHere = true;
    }
    if (IsFinished(sight, now)) Begin(Choose(sight, now), sight, now);
    return _goal;
}

// Besides giving the verdict, this records arrival and puts places to rest, so it should run once
// per look, before Choose reads the resting list.
bool Planner::IsFinished(const Sight& sight, double now) {
    if (!sight.player) return true;
    const bool there = FloorDistance(sight.playerPosition, _goal.target) <= _goal.radius;
    // Arrival is recorded once and holds until the next goal, even if the character is pushed out
    // of the radius. The patience clock restarts here so that walking time is not counted as
    // standing idle.
    if (there && _arrivedAt < 0) {
        _arrivedAt = now;
        _lastChange = now;
    }
    const bool arrived = _arrivedAt >= 0;
    const double unchanged = now - _lastChange;
    // Waiting has walk unset and so never times out as unreachable.
    if (!arrived && _goal.walk && now - _since > kTravelTimeout) {
        RestPlace(kRestUnreachable, now);
        return true;
    }
    switch (_goal.kind) {
        case GoalKind::Wait:
            return now - _since >= kWaitSeconds;
        case GoalKind::CollectItems:
        case GoalKind::CollectBoxes: {
            const PlaceSight* area = FindGoalPlace(sight, _goal);
            if (!area || sight.towerFull) return true;
            // An area that empties while the character is still walking is dropped at once.
            if (area->objects == 0) return !arrived || unchanged > kEmptyAreaPatience;
            // Arriving at 10 s with nothing gained, the goal ends at the first look after 11.5 s
            // and the area rests 8 s. If an object came at 12 s, it ends after 13.5 s instead and
            // the area stays open.
            if (arrived && unchanged > kCollectPatience) {
                if (!_changedHere) RestPlace(kRestAfterRefusal, now);
                return true;
            }
            return false;
        }
        case GoalKind::DeliverItems:
        case GoalKind::DeliverBoxes: {
            if (!FindGoalPlace(sight, _goal) || CarriedFor(sight, _goal.kind) == 0) return true;
            if (arrived && unchanged > kDeliverPatience) {
                if (!_changedHere) RestPlace(kRestAfterRefusal, now);
                return true;
            }
            return false;
        }
        case GoalKind::PayZone: {
            const ZoneSight* zone = FindZone(sight.zones, _goal.place);
            // A zone that is gone, has no readable price, or faces an empty or unseen wallet
            // cannot take more money.
            if (!zone || !zone->price || !sight.wallet || *sight.wallet == 0) {
                if (arrived) RestPlace(kRestZoneAfterPaying, now);
                return true;
            }
            if (arrived && unchanged > kZonePatience) {
                // The rest depends on whether anything changed here: 1.5 s after a payment, 20 s
                // after none.
                RestPlace(_changedHere ? kRestZoneAfterPaying : kRestZoneAfterRefusal, now);
                return true;
            }
            return false;
        }
        case GoalKind::PickUpNote: {
            // Notes carry no node in the sight, so a note is recognised by its spot on the floor.
            const bool stillThere = std::any_of(sight.notes.begin(), sight.notes.end(), [&](Vec3 note) {
                return FloorDistance(note, _goal.target) < kSameNoteDistance;
            });
            if (!stillThere) return true;
            // Counted from arrival, not from the last change, so money or objects gained meanwhile
            // do not prolong the wait.
            if (arrived && now - _arrivedAt > kNotePatience) {
                RestPlace(kRestUnreachable, now);
                return true;
            }
            return false;
        }
    }
    return true;
}

// Tries the options in order of preference: emptying a full tower, paying a zone, the nearest
// note, boxes, then items, and waiting when nothing is open.
Goal Planner::Choose(const Sight& sight, double now) const {
    if (!sight.player) return {};
    const auto deliver = [&](GoalKind kind) -> std::optional<Goal> {
        const auto& areas = kind == GoalKind::DeliverBoxes ? sight.boxDropAreas : sight.itemDropAreas;
        if (CarriedFor(sight, kind) == 0) return std::nullopt;
        if (const PlaceSight* area = NearestOpen(areas, sight, now, false))
            return GoalAt(kind, area->node, area->position, kAreaRadius);
        return std::nullopt;
    };
    const auto collect = [&](GoalKind kind) -> std::optional<Goal> {
        const auto& areas = kind == GoalKind::CollectBoxes ? sight.boxCollectAreas : sight.itemCollectAreas;
        if (sight.towerFull) return std::nullopt;
        if (const PlaceSight* area = NearestOpen(areas, sight, now, true))
            return GoalAt(kind, area->node, area->position, kAreaRadius);
        return std::nullopt;
    };

    // If no drop area is open, a full tower still leaves zones and notes to try; collecting is
    // ruled out below.
    if (sight.towerFull) {
        if (auto g = deliver(GoalKind::DeliverBoxes)) return *g;
        if (auto g = deliver(GoalKind::DeliverItems)) return *g;
    }
    if (const ZoneSight* zone = AffordableZone(sight, now))
        return GoalAt(GoalKind::PayZone, zone->node, zone->position, kAreaRadius);
    const Vec3* nearestNote = nullptr;
    for (const Vec3& note : sight.notes) {
        if (IsRestingSpot(note, now)) continue;
        if (!nearestNote ||
            FloorDistance(note, sight.playerPosition) < FloorDistance(*nearestNote, sight.playerPosition))
            nearestNote = &note;
    }
    if (nearestNote) return GoalAt(GoalKind::PickUpNote, {}, *nearestNote, kNoteRadius);
    // Loading goes on while a filled box area is open, even with boxes already carried. Once none
    // is, the boxes are delivered before any items are collected.
    const std::optional<Goal> boxes = collect(GoalKind::CollectBoxes);
    if (!boxes)
        if (auto g = deliver(GoalKind::DeliverBoxes)) return *g;
    if (boxes) return *boxes;
    const std::optional<Goal> items = collect(GoalKind::CollectItems);
    if (!items)
        if (auto g = deliver(GoalKind::DeliverItems)) return *g;
    if (items) return *items;
    if (auto g = deliver(GoalKind::DeliverBoxes)) return *g;
    if (auto g = deliver(GoalKind::DeliverItems)) return *g;
    // The target is the character's own position, so arrival is immediate, and the choice is made
    // afresh after a second.
    return {GoalKind::Wait, {}, sight.playerPosition, kAreaRadius, false};
}

void Planner::Begin(const Goal& goal, const Sight& sight, double now) {
    _goal = goal;
    _since = now;
    // Negative means not arrived yet, which works because game time starts at zero or later.
    _arrivedAt = -1;
    _lastChange = now;
    _changedHere = false;
    // Describe reads _goal, so it comes after the assignment. The text keeps the counts and price
    // of this moment.
    _intent = Describe(sight);
}

// For a note the place is empty and only the spot identifies it; IsResting and IsRestingSpot tell
// the two sorts of entry apart by that.
void Planner::RestPlace(double seconds, double now) {
    _resting.push_back({_goal.place, _goal.target, now + seconds});
}

bool Planner::IsResting(const Ref<SceneNode>& place, double now) const {
    return std::any_of(_resting.begin(), _resting.end(),
                       [&](const Rest& r) { return r.place && r.place == place && r.until > now; });
}

bool Planner::IsRestingSpot(Vec3 spot, double now) const {
    return std::any_of(_resting.begin(), _resting.end(), [&](const Rest& r) {
        return !r.place && r.until > now && FloorDistance(r.spot, spot) < kSameNoteDistance;
    });
}

// Null when every place is resting or, with needsObjects, empty. Drop areas are searched without
// that condition, since an empty one can still take a delivery.
const PlaceSight* Planner::NearestOpen(const std::vector<PlaceSight>& places, const Sight& sight, double now,
                                       bool needsObjects) const {
    const PlaceSight* best = nullptr;
    for (const PlaceSight& p : places) {
        if ((needsObjects && p.objects == 0) || IsResting(p.node, now)) continue;
        if (!best || FloorDistance(p.position, sight.playerPosition) <
                         FloorDistance(best->position, sight.playerPosition))
            best = &p;
    }
    return best;
}

// The level zone as soon as it can be paid, then the cheapest unlock zone, then the cheapest
// upgrade: new floor brings new work, and the win is the point of it all.
const ZoneSight* Planner::AffordableZone(const Sight& sight, double now) const {
    if (!sight.wallet) return nullptr;
    const ZoneSight* best = nullptr;
    const auto rank = [](const ZoneSight& z) {
        return z.kind == ZoneKind::Level ? 0 : z.kind == ZoneKind::Unlock ? 1 : 2;
    };
    for (const ZoneSight& z : sight.zones) {
        // The whole price must be in the wallet; zones without a readable price are passed over.
        if (!z.price || *z.price <= 0 || *z.price > *sight.wallet || IsResting(z.node, now)) continue;
        // Kind outweighs price: with $50, an unlock zone at $40 beats an upgrade at $10. Price
        // decides only between zones of the same kind.
        if (!best || rank(z) < rank(*best) || (rank(z) == rank(*best) && *z.price < *best->price)) best = &z;
    }
    return best;
}

std::string Planner::Describe(const Sight& sight) const {
    const SceneNode* place = _goal.place.Get();
    const std::string name = place ? place->Name() : std::string();
    char where[64];
    std::snprintf(where, sizeof where, " at (%.1f, %.1f)", _goal.target.x, _goal.target.z);
    switch (_goal.kind) {
        case GoalKind::Wait:
            return "waiting for something to do";
        case GoalKind::CollectItems:
            return "collecting items from " + name + where;
        case GoalKind::CollectBoxes:
            return "collecting boxes from " + name + where;
        case GoalKind::DeliverItems:
            return "carrying " + std::to_string(sight.carriedItems) + " item(s) to " + name + where;
        case GoalKind::DeliverBoxes:
            return "carrying " + std::to_string(sight.carriedBoxes) + " box(es) to " + name + where;
        case GoalKind::PickUpNote:
            return std::string("picking up a money note") + where;
        case GoalKind::PayZone: {
            const ZoneSight* zone = FindZone(sight.zones, _goal.place);
            const std::string price = zone && zone->price ? "$" + std::to_string(*zone->price) : "?";
            return "paying " + price + " into " + name + where;
        }
    }
    return {};
}
