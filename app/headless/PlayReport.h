#pragma once
// What happened in a headless run, told as it happens: one line per level event (a level
// started, a zone opened, an upgrade bought, a level won with its game time, the money earned,
// the boxes shipped, the items unloaded and the drones), and the figures behind the summary
// and the balance table. It only watches the game; whoever plays, the autopilot or a replay,
// the lines are the same.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/classes/ClassMemo.h"
#include "platform/Object.h"
#include "platform/Ref.h"
#include "platform/SceneNode.h"

class UpgradeZone;

// One level as it was played.
struct LevelRecord {
    std::string name;
    long long number =
        0;  // as the player sees it: the first level is 1 (the counter saturates at the int maximum)
    double startedAt = 0;
    std::optional<double> wonAt;
    int moneyEarned = 0;
    int boxesShipped = 0;
    int itemsUnloaded = 0;
    int drones = 0;
    // Money earned since the level started, every few seconds of game time: (seconds, money).
    std::vector<std::pair<double, int>> moneyOverTime;
};

class PlayReport {
public:
    // Lines go to `out`; nothing is printed with nullptr.
    explicit PlayReport(std::FILE* out) : _out(out) {}

    // Looks at the world after a frame; `now` is game time.
    void Observe(double now);
    // The last moment money was earned or spent, an object was picked up or put down, or a
    // level began.
    double LastProgress() const { return _lastProgress; }

    const std::vector<LevelRecord>& Levels() const { return _levels; }
    int LevelsWon() const;
    int MoneyEarned() const;
    int BoxesShipped() const;
    int ItemsUnloaded() const;
    int Drones() const { return _drones; }

private:
    enum class Counted : std::uint8_t {
        Other,
        Drone,
        Item,
        Box,
        Tower,
        LevelZone,
        UnlockZone,
        UpgradeZone,
        BoxTruck,
    };
    static Counted CountedAs(const Component& component);
    bool IsOnATruck(const SceneNode& node);
    struct WatchedUpgrade {
        Ref<UpgradeZone> zone;
        int bought = 0;
    };
    void WatchUpgrades(UpgradeZone& upgrade, double now);
    void BeginLevel(SceneNode& level, double now);
    void Line(const char* format, ...) const __attribute__((format(printf, 2, 3)));

    std::FILE* _out;
    ClassMemo<Counted, &CountedAs> _counted;
    std::vector<LevelRecord> _levels;
    std::uint64_t _levelInstance = 0;
    double _lastProgress = 0;
    double _nextMoneySample = 0;
    std::optional<int> _wallet;
    int _carried = -1;
    int _drones = 0;
    std::uint64_t _newestItemSeen = 0;
    std::vector<ObjectId> _boxesOnTrucks;
    std::vector<ObjectId> _boxesOnTrucksNow;
    std::vector<Ref<SceneNode>> _closedUnlockZones;
    std::vector<WatchedUpgrade> _upgrades;
};
