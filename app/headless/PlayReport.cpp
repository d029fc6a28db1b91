/*
 * Turns repeated looks at the running world into one record per level played and a printed line
 * per notable event. Observe opens a new record when the current level object has changed,
 * compares the wallet with the last look, then sweeps the active components once. Shipped boxes,
 * opened zones, bought upgrades and carried objects are noticed as differences from what earlier
 * looks left in the members, so looks must come in order of game time. The totals of a run are
 * summed from its level records.
 */
#include "app/headless/PlayReport.h"

#include <algorithm>
#include <cstdarg>

#include "game/drones/behaviour/AIMover.h"
#include "game/economy/upgrades/UpgradeZone.h"
#include "game/economy/zones/LevelZone.h"
#include "game/economy/zones/UnlockZone.h"
#include "game/framework/LevelState.h"
#include "game/machines/trucks/BoxTruck.h"
#include "game/player/Box.h"
#include "game/player/Item.h"
#include "game/player/PlayerMoney.h"
#include "game/player/PlayerStackOrderer.h"
#include "platform/Scene.h"

namespace {

constexpr double kMoneySampleSeconds = 5.0;

bool Contains(const std::vector<ObjectId>& ids, ObjectId id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// A class that is more than one of these things is counted as the first that fits.
PlayReport::Counted PlayReport::CountedAs(const Component& component) {
    // The static_casts in Observe rely on these casts, so a category must keep standing for the
    // type tested here. The answer depends on the component's class alone.
    const Component* c = &component;
    if (dynamic_cast<const AIMover*>(c)) return Counted::Drone;
    if (dynamic_cast<const Item*>(c)) return Counted::Item;
    if (dynamic_cast<const Box*>(c)) return Counted::Box;
    if (dynamic_cast<const PlayerStackOrderer*>(c)) return Counted::Tower;
    if (dynamic_cast<const LevelZone*>(c)) return Counted::LevelZone;
    if (dynamic_cast<const UnlockZone*>(c)) return Counted::UnlockZone;
    if (dynamic_cast<const UpgradeZone*>(c)) return Counted::UpgradeZone;
    if (dynamic_cast<const BoxTruck*>(c)) return Counted::BoxTruck;
    return Counted::Other;
}

// Climbs from the node itself through its parents to the root, so a box counts however deep it is
// nested under the truck.
bool PlayReport::IsOnATruck(const SceneNode& node) {
    for (const SceneNode* n = &node; n; n = n->Parent())
        for (std::size_t i = 0; i < n->ComponentCount(); ++i)
            if (_counted.Of(n->ComponentAt(i)) == Counted::BoxTruck) return true;
    return false;
}

void PlayReport::Observe(double now) {
    SceneNode* level = LevelState::Instance().GetCurrentLevelObject();
    if (!level) return;
    if (level->InstanceId() != _levelInstance) BeginLevel(*level, now);
    // Taken only after BeginLevel, whose push_back may move the records and leave an earlier
    // reference dangling.
    LevelRecord& record = _levels.back();

    const int wallet = PlayerMoney::CurrentMoney();
    // The first look only sets the baseline, so money already in the wallet is not earned. After
    // that, going from 100 to 80 is progress but earns nothing, and from 80 to 120 adds 40.
    if (_wallet && wallet != *_wallet) {
        if (wallet > *_wallet) record.moneyEarned += wallet - *_wallet;
        _lastProgress = now;
    }
    _wallet = wallet;

    int drones = 0;
    bool won = false;
    _boxesOnTrucksNow.clear();
    Scene::ForEachActive<Component>([&](Component& c) {
        switch (_counted.Of(c)) {
            case Counted::Drone:
                ++drones;
                break;
            case Counted::Item:
                // The highest id counted so far is kept across levels, so an item is not counted a
                // second time in a later look or level.
                if (c.InstanceId() > _newestItemSeen) {
                    _newestItemSeen = c.InstanceId();
                    ++record.itemsUnloaded;
                }
                break;
            case Counted::Box:
                if (!IsOnATruck(c.Node())) break;
                _boxesOnTrucksNow.push_back(c.Id());
                // Compared with the boxes of the last look, so a box that stays on its truck for
                // many looks is shipped once.
                if (!Contains(_boxesOnTrucks, c.Id())) ++record.boxesShipped;
                break;
            case Counted::Tower: {
                const int carried = static_cast<const PlayerStackOrderer&>(c).StackableCount();
                // _carried starts at -1, so the first tower seen counts as progress even when it
                // is empty.
                if (carried != _carried) {
                    _carried = carried;
                    _lastProgress = now;
                }
                break;
            }
            case Counted::LevelZone:
                won = won || static_cast<const LevelZone&>(c).UnlockMoney() == 0;
                break;
            case Counted::UnlockZone:
                if (std::find(_closedUnlockZones.begin(), _closedUnlockZones.end(),
                              Ref<SceneNode>(&c.Node())) == _closedUnlockZones.end())
                    _closedUnlockZones.emplace_back(&c.Node());
                break;
            case Counted::UpgradeZone:
                WatchUpgrades(static_cast<UpgradeZone&>(c), now);
                break;
            // Trucks add nothing to the record themselves; their category is what IsOnATruck looks
            // for.
            case Counted::BoxTruck:
            case Counted::Other:
                break;
        }
    });
    // Must follow the sweep, which still needs the boxes of the last look.
    std::swap(_boxesOnTrucks, _boxesOnTrucksNow);
    // An unlock zone that has gone from the scene while its level stays has been paid.
    std::erase_if(_closedUnlockZones, [&](const Ref<SceneNode>& zone) {
        const SceneNode* node = zone.Get();
        if (node && node->ActiveInHierarchy()) return false;
        // A zone that was switched off can still be named; one whose reference is empty by now
        // leaves the list without a line.
        if (node) Line("zone opened: %s at %.1f s", node->Name().c_str(), now);
        return true;
    });
    if (drones != _drones) {
        _drones = drones;
        Line("drones: %d at %.1f s", drones, now);
    }
    record.drones = drones;
    // The next sample is due five seconds after this one was taken, not after it was due, so
    // samples are never closer than that, except for the one added on winning.
    if (now >= _nextMoneySample) {
        record.moneyOverTime.emplace_back(now - record.startedAt, record.moneyEarned);
        _nextMoneySample = now + kMoneySampleSeconds;
    }
    // Later looks still find the zone paid, so only the first one sets the time. The extra sample
    // puts the win on the curve: a level won after 12 s has samples at about 0, 5, 10 and 12.
    if (won && !record.wonAt) {
        record.wonAt = now;
        record.moneyOverTime.emplace_back(now - record.startedAt, record.moneyEarned);
        Line(
            "level won: %s (level %lld) in %.1f s of game time; money earned %d, boxes shipped %d, items unloaded %d, drones %d",
            record.name.c_str(), record.number, now - record.startedAt, record.moneyEarned,
            record.boxesShipped, record.itemsUnloaded, record.drones);
    }
}

// The first sight of a zone only notes its index, so upgrades it already had are not reported.
// Later each step gets its own line: from 1 to 3 prints the second and then the third upgrade.
void PlayReport::WatchUpgrades(UpgradeZone& upgrade, double now) {
    auto watched = std::find_if(_upgrades.begin(), _upgrades.end(),
                                [&](const WatchedUpgrade& w) { return w.zone.Get() == &upgrade; });
    if (watched == _upgrades.end()) {
        _upgrades.push_back({Ref<UpgradeZone>(&upgrade), upgrade.UpgradeIndex()});
        return;
    }
    for (; watched->bought < upgrade.UpgradeIndex(); ++watched->bought) {
        const SUpgradeObject* bought = upgrade.upgradeObjects[watched->bought].Get();
        Line("upgrade bought: %s in %s (%d of %zu) at %.1f s", bought ? bought->Name().c_str() : "?",
             upgrade.Node().Name().c_str(), watched->bought + 1, upgrade.upgradeObjects.size(), now);
    }
}

void PlayReport::BeginLevel(SceneNode& level, double now) {
    _levelInstance = level.InstanceId();
    LevelRecord record;
    record.name = level.Name();
    // Widened before adding one, so a counter at the int maximum does not overflow.
    record.number = static_cast<long long>(LevelState::Instance().GetCurrentLevel()) + 1;
    record.startedAt = now;
    _levels.push_back(std::move(record));
    // Without this, zones that left with the old level would be reported as opened in the new one.
    // The wallet, the carried count and the drone count stay, as they are compared across levels.
    _closedUnlockZones.clear();
    _upgrades.clear();
    _boxesOnTrucks.clear();
    // Gives the new level the full time before a run counts as stuck.
    _lastProgress = now;
    _nextMoneySample = now;
    Line("level started: %s (level %lld) at %.1f s", level.Name().c_str(), _levels.back().number, now);
}

int PlayReport::LevelsWon() const {
    // Counts records, not names, so a level won in two separate plays counts twice.
    return static_cast<int>(std::count_if(_levels.begin(), _levels.end(),
                                          [](const LevelRecord& r) { return r.wonAt.has_value(); }));
}

int PlayReport::MoneyEarned() const {
    int sum = 0;
    for (const LevelRecord& r : _levels) sum += r.moneyEarned;
    return sum;
}

int PlayReport::BoxesShipped() const {
    int sum = 0;
    for (const LevelRecord& r : _levels) sum += r.boxesShipped;
    return sum;
}

int PlayReport::ItemsUnloaded() const {
    int sum = 0;
    for (const LevelRecord& r : _levels) sum += r.itemsUnloaded;
    return sum;
}

void PlayReport::Line(const char* format, ...) const {
    if (!_out) return;
    std::va_list args;
    va_start(args, format);
    std::vfprintf(_out, format, args);
    va_end(args);
    std::fputc('\n', _out);
    // Flushed per line, so a log file is current while the run goes on and keeps its lines if the
    // process is killed.
    std::fflush(_out);
}
