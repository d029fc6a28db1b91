#pragma once
// A world on the stock content playing one stock level, with its own empty data folder and the
// autopilot at the controls: it plays the way a person does (walks the character, carries the
// tower, feeds the machine, ships boxes, picks up notes, pays zones) through the same input
// channel the front end uses.
//
// The level is reached as a player reaches it: the "Level" preference says how many levels
// were completed, and the level manager plays the next one.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "app/autopilot/Autopilot.h"
#include "app/replay/InputChannel.h"
#include "engine/core/World.h"

namespace frame_bench {

constexpr float kFrame = 1.0f / 60.0f;
// Played before measuring: the level loads, trucks arrive and unload, the machine boxes, the
// first box truck pays and the drones are at work.
constexpr int kWarmUpFrames = 60 * 60;
// Measured: long enough to take in whole rounds of trucks, boxing and paying, short enough
// that the autopilot does not win a stock level inside it.
constexpr int kMeasuredFrames = 30 * 60;
constexpr int kStockLevels = 4;
// A stretch of play long enough for the autopilot to win any stock level.
constexpr int kMostPlaythroughFrames = 60 * 60 * 30;

class PlayedLevel {
public:
    // Level `levelIndex` (0 is the first) loaded and its first frame stepped.
    explicit PlayedLevel(int levelIndex);
    ~PlayedLevel();
    PlayedLevel(const PlayedLevel&) = delete;
    PlayedLevel& operator=(const PlayedLevel&) = delete;

    // The autopilot's input for the coming frame.
    void Play();
    void PlayFrames(int frames);
    // Buys drones from the level's drone manager, half item drones and half box drones.
    void BuyDrones(int count);
    // Plays the level with `drones` bought to its win and builds it again with as many: what
    // the level ever holds at once (every area open, its most items, boxes and notes) has been
    // made once, so the pools and lists of the engine have their room, and the frames that
    // follow are those of a level that has reached its working set. False (and the benchmark
    // failed with why) when the autopilot does not win it.
    bool ReachWorkingSet(int drones, benchmark::State& state);
    // Still on the level it was made for.
    bool OnLevel() const;
    // Whether the level exists; otherwise the benchmark is failed with why.
    bool Exists(benchmark::State& state) const;

    std::unique_ptr<engine::World> world;
    bool loaded = false;
    bool exists = false;

private:
    std::filesystem::path _data;
    int _level;
    std::unique_ptr<InputChannel> _input;
    std::unique_ptr<Autopilot> _pilot;
    std::uint64_t _frame = 0;
};

}  // namespace frame_bench
