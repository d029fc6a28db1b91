#pragma once
// The balance run's picture: one panel per level, money earned over the game time of that
// level, one line per seed, as SVG text.

#include <string>
#include <vector>

struct BalanceSeries {
    int seed = 0;
    std::vector<std::pair<double, int>> moneyOverTime;  // (seconds into the level, money earned)
};

struct BalancePanel {
    std::string level;
    std::vector<BalanceSeries> runs;
};

std::string BalancePlotSvg(const std::vector<BalancePanel>& panels);
