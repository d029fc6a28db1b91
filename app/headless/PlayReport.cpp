#include "app/headless/PlayReport.h"

#include <algorithm>
#include <cstdarg>

#include "drones/behaviour/AIMover.h"
#include "economy/upgrades/UpgradeZone.h"
#include "economy/zones/LevelZone.h"
#include "economy/zones/UnlockZone.h"
#include "framework/LevelState.h"
#include "machines/trucks/BoxTruck.h"
#include "platform/Scene.h"
#include "player/Box.h"
#include "player/Item.h"
#include "player/PlayerMoney.h"
#include "player/PlayerStackOrderer.h"

namespace {

constexpr double kMoneySampleSeconds = 5.0;

bool Contains(const std::vector<ObjectId>& ids, ObjectId id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void PlayReport::Observe(double now) {
    SceneNode* level = LevelState::Instance().GetCurrentLevelObject();
    if (!level) return;
    if (level->InstanceId() != _levelInstance) BeginLevel(*level, now);
    LevelRecord& record = _levels.back();

    const int wallet = PlayerMoney::CurrentMoney();
    if (_wallet && wallet != *_wallet) {
        if (wallet > *_wallet) record.moneyEarned += wallet - *_wallet;
        _lastProgress = now;
    }
    _wallet = wallet;

    int drones = 0;
    bool won = false;
    _boxesOnTrucksNow.clear();
    for (Component* c : Scene::AllActiveComponents()) {
        if (dynamic_cast<AIMover*>(c)) {
            ++drones;
        } else if (auto* item = dynamic_cast<Item*>(c)) {
            if (item->InstanceId() > _newestItemSeen) {
                _newestItemSeen = item->InstanceId();
                ++record.itemsUnloaded;
            }
        } else if (auto* box = dynamic_cast<Box*>(c)) {
            if (!box->Node().GetComponentInParent<BoxTruck>()) continue;
            _boxesOnTrucksNow.push_back(box->Id());
            if (!Contains(_boxesOnTrucks, box->Id())) ++record.boxesShipped;
        } else if (auto* tower = dynamic_cast<PlayerStackOrderer*>(c)) {
            if (tower->StackableCount() != _carried) {
                _carried = tower->StackableCount();
                _lastProgress = now;
            }
        } else if (auto* zone = dynamic_cast<LevelZone*>(c)) {
            won = won || zone->UnlockMoney() == 0;
        } else if (auto* unlock = dynamic_cast<UnlockZone*>(c)) {
            if (std::find(_closedUnlockZones.begin(), _closedUnlockZones.end(),
                          Ref<SceneNode>(&unlock->Node())) == _closedUnlockZones.end())
                _closedUnlockZones.emplace_back(&unlock->Node());
        } else if (auto* upgrade = dynamic_cast<UpgradeZone*>(c)) {
            auto watched = std::find_if(_upgrades.begin(), _upgrades.end(),
                                        [&](const WatchedUpgrade& w) { return w.zone.Get() == upgrade; });
            if (watched == _upgrades.end()) {
                _upgrades.push_back({Ref<UpgradeZone>(upgrade), upgrade->UpgradeIndex()});
                continue;
            }
            for (; watched->bought < upgrade->UpgradeIndex(); ++watched->bought) {
                const SUpgradeObject* bought = upgrade->upgradeObjects[watched->bought].Get();
                Line("upgrade bought: %s in %s (%d of %zu) at %.1f s", bought ? bought->Name().c_str() : "?",
                     upgrade->Node().Name().c_str(), watched->bought + 1, upgrade->upgradeObjects.size(),
                     now);
            }
        }
    }
    std::swap(_boxesOnTrucks, _boxesOnTrucksNow);
    // An unlock zone that has gone from the scene while its level stays has been paid.
    std::erase_if(_closedUnlockZones, [&](const Ref<SceneNode>& zone) {
        const SceneNode* node = zone.Get();
        if (node && node->ActiveInHierarchy()) return false;
        if (node) Line("zone opened: %s at %.1f s", node->Name().c_str(), now);
        return true;
    });
    if (drones != _drones) {
        _drones = drones;
        Line("drones: %d at %.1f s", drones, now);
    }
    record.drones = drones;
    if (now >= _nextMoneySample) {
        record.moneyOverTime.emplace_back(now - record.startedAt, record.moneyEarned);
        _nextMoneySample = now + kMoneySampleSeconds;
    }
    if (won && !record.wonAt) {
        record.wonAt = now;
        record.moneyOverTime.emplace_back(now - record.startedAt, record.moneyEarned);
        Line(
            "level won: %s (level %d) in %.1f s of game time; money earned %d, boxes shipped %d, items unloaded %d, drones %d",
            record.name.c_str(), record.number, now - record.startedAt, record.moneyEarned,
            record.boxesShipped, record.itemsUnloaded, record.drones);
    }
}

void PlayReport::BeginLevel(SceneNode& level, double now) {
    _levelInstance = level.InstanceId();
    LevelRecord record;
    record.name = level.Name();
    record.number = LevelState::Instance().GetCurrentLevel() + 1;
    record.startedAt = now;
    _levels.push_back(std::move(record));
    _closedUnlockZones.clear();
    _upgrades.clear();
    _boxesOnTrucks.clear();
    _lastProgress = now;
    _nextMoneySample = now;
    Line("level started: %s (level %d) at %.1f s", level.Name().c_str(), _levels.back().number, now);
}

int PlayReport::LevelsWon() const {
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
    std::fflush(_out);
}
