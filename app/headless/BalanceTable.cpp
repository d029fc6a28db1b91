/*
 * Builds the table per level from the summary files the seed runs leave. Add reads one run's JSON
 * and appends its figures to the row of each level in it, making the row when the level is first
 * met; Text and Panels then turn the rows into printed columns and plot data. Rows stand in the
 * order in which their levels first turned up, so the order of the Add calls matters. Win times
 * are kept only for runs that won, so their number is the number of wins.
 */
#include "app/headless/BalanceTable.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

namespace {
// Sorts a copy, so the row's values stay in run order. An even count gives the upper of the two
// middle values, not their mean: 10, 20, 30, 40 gives 30.
template <class T>
std::optional<T> Median(std::vector<T> values) {
    if (values.empty()) return std::nullopt;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Fractions of a second are cut off and there are no hours: 125.9 gives "2:05" and 3700 gives
// "61:40". No value gives "-".
std::string Minutes(std::optional<double> seconds) {
    if (!seconds) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", static_cast<int>(*seconds) / 60,
                  static_cast<int>(*seconds) % 60);
    return text;
}
}  // namespace

std::optional<double> BalanceLevel::FastestWin() const {
    // Without a win min_element would return the end, which must not be dereferenced.
    if (secondsToWin.empty()) return std::nullopt;
    return *std::min_element(secondsToWin.begin(), secondsToWin.end());
}

std::optional<double> BalanceLevel::MedianWin() const {
    return Median(secondsToWin);
}

std::optional<double> BalanceLevel::SlowestWin() const {
    if (secondsToWin.empty()) return std::nullopt;
    return *std::max_element(secondsToWin.begin(), secondsToWin.end());
}

int BalanceLevel::MedianMoney() const {
    return Median(moneyEarned).value_or(0);
}

int BalanceLevel::MedianDrones() const {
    return Median(drones).value_or(0);
}

const BalanceLevel* BalanceTable::Find(const std::string& name) const {
    auto it =
        std::find_if(_levels.begin(), _levels.end(), [&](const BalanceLevel& l) { return l.name == name; });
    return it == _levels.end() ? nullptr : &*it;
}

// The time at which a run got stuck is its whole game time less the start of its last level: 900 s
// with a start at 600 s gives 300 s into the level.
void BalanceTable::Add(const SeedRun& run) {
    std::ifstream in(run.summary);
    const nlohmann::json summary = nlohmann::json::parse(in, nullptr, false);
    // A summary that is missing or broken parses to a discarded value; the run is then left out of
    // the rows altogether, its count included.
    if (summary.is_discarded() || !summary.contains("levels") || !summary["levels"].is_array()) return;
    std::set<std::string> seen;
    const nlohmann::json& levels = summary["levels"];
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const nlohmann::json& level = levels[i];
        const std::string name = level.value("name", "?");
        // A level listed twice in one summary counts by its first entry, so `runs` counts runs and
        // not plays.
        if (!seen.insert(name).second) continue;
        auto it = std::find_if(_levels.begin(), _levels.end(),
                               [&](const BalanceLevel& l) { return l.name == name; });
        if (it == _levels.end()) {
            // Adding a row may move the others in memory, so the iterator is taken anew from
            // emplace.
            it = _levels.emplace(_levels.end());
            it->name = name;
        }
        BalanceLevel& row = *it;
        ++row.runs;
        if (level.contains("secondsToWin") && level["secondsToWin"].is_number())
            row.secondsToWin.push_back(level["secondsToWin"].get<double>());
        row.moneyEarned.push_back(level.value("moneyEarned", 0));
        row.drones.push_back(level.value("drones", 0));
        // A run gets stuck in the level it plays last.
        if (i + 1 == levels.size() && run.state == SeedRun::State::Stuck)
            row.stuck.push_back({run.seed, summary.value("gameSeconds", 0.0) - level.value("startedAt", 0.0),
                                 summary["stuck"].is_string() ? summary["stuck"].get<std::string>() : ""});
        BalanceSeries series{run.seed, {}};
        if (level.contains("moneyOverTime"))
            for (const nlohmann::json& point : level["moneyOverTime"])
                series.moneyOverTime.emplace_back(point[0].get<double>(), point[1].get<int>());
        // Added even without points, so each run counted in the row has its series.
        row.moneyOverTime.push_back(std::move(series));
    }
}

std::string BalanceTable::Text() const {
    char line[160];
    // The widths match those of the rows below, which keeps the columns in line; a level name
    // longer than 12 characters pushes its row to the right.
    std::snprintf(line, sizeof line, "%-12s %5s %5s %8s %8s %8s %8s %7s %6s\n", "level", "runs", "won", "min",
                  "median", "max", "money", "drones", "stuck");
    std::string text = line;
    for (const BalanceLevel& row : _levels) {
        std::snprintf(line, sizeof line, "%-12s %5d %5zu %8s %8s %8s %8d %7d %6zu\n", row.name.c_str(),
                      row.runs, row.secondsToWin.size(), Minutes(row.FastestWin()).c_str(),
                      Minutes(row.MedianWin()).c_str(), Minutes(row.SlowestWin()).c_str(), row.MedianMoney(),
                      row.MedianDrones(), row.stuck.size());
        text += line;
    }
    return text + "(time to win in minutes of game time; money and drones are medians)\n";
}

std::vector<BalancePanel> BalanceTable::Panels() const {
    std::vector<BalancePanel> panels;
    for (const BalanceLevel& row : _levels) panels.push_back({row.name, row.moneyOverTime});
    return panels;
}
