/*
 * Gathers the figures of a finished run and formats them as one printed line or as JSON.
 * TakeReport fills only what the play report knows; the caller sets frames, times, hash, seed and
 * draw calls itself. Both formatters read the same RunSummary, and SaveSummary hands the finished
 * JSON text to the file writer.
 */
#include "app/headless/RunSummary.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/cli/OutputFile.h"
#include "app/replay/WorldHash.h"

void TakeReport(RunSummary& s, const PlayReport& report) {
    s.levels = report.Levels();
    // The level started last, whether or not it was won; empty when no level ever began.
    s.level = s.levels.empty() ? std::string() : s.levels.back().name;
    s.levelsWon = report.LevelsWon();
    s.itemsUnloaded = report.ItemsUnloaded();
    s.boxesShipped = report.BoxesShipped();
    s.moneyEarned = report.MoneyEarned();
    s.drones = report.Drones();
}

std::string SummaryLine(const RunSummary& s) {
    char text[512];
    // snprintf ends the text within the buffer, so a very long level name shortens the line
    // instead of overrunning it.
    std::snprintf(text, sizeof text,
                  "level %s, levels won %d, items unloaded %d, boxes shipped %d, money earned %d, drones %d; "
                  "frames %llu, game time %.2f s, wall time %.3f s, %.1f us per frame, draw calls %.1f per "
                  "frame (peak %d), physics time dropped %.3f s, world hash %s",
                  s.level.empty() ? "(none)" : s.level.c_str(), s.levelsWon, s.itemsUnloaded, s.boxesShipped,
                  s.moneyEarned, s.drones, static_cast<unsigned long long>(s.frames), s.gameSeconds,
                  s.wallSeconds, s.MicrosecondsPerFrame(), s.drawCallsPerFrame, s.peakDrawCalls,
                  s.droppedPhysicsSeconds, HashText(s.worldHash).c_str());
    return text;
}

std::string SummaryJson(const RunSummary& s) {
    nlohmann::json levels = nlohmann::json::array();
    for (const LevelRecord& r : s.levels) {
        // Made an array explicitly, so a level without samples writes [] and not null. Each sample
        // becomes a pair such as [5.0, 120].
        nlohmann::json money = nlohmann::json::array();
        for (const auto& [seconds, earned] : r.moneyOverTime) money.push_back({seconds, earned});
        levels.push_back({
            {"name", r.name},
            {"number", r.number},
            {"startedAt", r.startedAt},
            {"secondsToWin", r.wonAt ? nlohmann::json(*r.wonAt - r.startedAt) : nlohmann::json()},
            {"moneyEarned", r.moneyEarned},
            {"boxesShipped", r.boxesShipped},
            {"itemsUnloaded", r.itemsUnloaded},
            {"drones", r.drones},
            {"moneyOverTime", money},
        });
    }
    // A run that did not get stuck has null here, as has secondsToWin of a level that was not won;
    // a level started at 40 s and won at 100 s has 60. The library sorts the keys by name, so
    // their order here does not show in the file.
    const nlohmann::json json = {
        {"frames", s.frames},
        {"gameSeconds", s.gameSeconds},
        {"wallSeconds", s.wallSeconds},
        {"microsecondsPerFrame", s.MicrosecondsPerFrame()},
        {"drawCallsPerFrame", s.drawCallsPerFrame},
        {"peakDrawCalls", s.peakDrawCalls},
        {"droppedPhysicsSeconds", s.droppedPhysicsSeconds},
        {"worldHash", HashText(s.worldHash)},
        {"seed", s.seed},
        {"level", s.level},
        {"levelsWon", s.levelsWon},
        {"itemsUnloaded", s.itemsUnloaded},
        {"boxesShipped", s.boxesShipped},
        {"moneyEarned", s.moneyEarned},
        {"drones", s.drones},
        {"stuck", s.stuck.empty() ? nlohmann::json() : nlohmann::json(s.stuck)},
        {"levels", levels},
    };
    return json.dump(2) + "\n";
}

std::string SaveSummary(const RunSummary& summary, const std::filesystem::path& file) {
    return WriteOutputFile(file, SummaryJson(summary));
}
