#pragma once
// What balance runs tell about each level, read from their summaries: time to win, money earned,
// drones bought, the runs that got stuck and where, and the money earned over the game time of
// the level (the plot's series). A run counts its first play of each level.

#include <optional>
#include <string>
#include <vector>

#include "app/headless/BalancePlot.h"
#include "app/headless/SeedRuns.h"

// A run that stopped because nothing happened any more.
struct StuckRun {
    int seed = 0;
    double secondsIntoLevel = 0;  // when it gave up
    std::string doing;  // what the autopilot was trying, and where ("carrying 3 box(es) to ... at (x, z)")
};

struct BalanceLevel {
    std::string name;
    int runs = 0;
    std::vector<double> secondsToWin;  // of the runs that won it
    std::vector<int> moneyEarned;
    std::vector<int> drones;
    std::vector<StuckRun> stuck;
    std::vector<BalanceSeries> moneyOverTime;

    std::optional<double> FastestWin() const;
    std::optional<double> MedianWin() const;
    std::optional<double> SlowestWin() const;
    int MedianMoney() const;
    int MedianDrones() const;
};

class BalanceTable {
public:
    // Takes what the run's summary says; a run without a summary adds nothing.
    void Add(const SeedRun& run);

    // In the order the levels were first played.
    const std::vector<BalanceLevel>& Levels() const { return _levels; }
    const BalanceLevel* Find(const std::string& name) const;
    // The table `packyard balance` prints.
    std::string Text() const;
    std::vector<BalancePanel> Panels() const;

private:
    std::vector<BalanceLevel> _levels;
};
