#pragma once
// What a headless run prints when it ends, and writes as JSON with `--summary FILE`.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/headless/PlayReport.h"

struct RunSummary {
    std::uint64_t frames = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
    std::uint64_t worldHash = 0;
    std::uint64_t seed = 0;
    // Game time the physics step cap dropped; a headless run keeps it at 0.
    double droppedPhysicsSeconds = 0;
    // The level being played at the end, and what the run achieved.
    std::string level;
    int levelsWon = 0;
    int itemsUnloaded = 0;
    int boxesShipped = 0;
    int moneyEarned = 0;
    int drones = 0;
    // Set when the run gave up: what the autopilot was trying when nothing moved any more.
    std::string stuck;
    std::vector<LevelRecord> levels;
    // The scene's draw calls per frame drawn, as the null backend counts them (without the HUD's).
    double drawCallsPerFrame = 0;
    int peakDrawCalls = 0;

    double MicrosecondsPerFrame() const {
        return frames ? wallSeconds * 1e6 / static_cast<double>(frames) : 0;
    }
};

// The figures of a report, for the summary.
void TakeReport(RunSummary& summary, const PlayReport& report);

std::string SummaryLine(const RunSummary& summary);
std::string SummaryJson(const RunSummary& summary);
// Written whole or not at all; the problem, or an empty string.
std::string SaveSummary(const RunSummary& summary, const std::filesystem::path& file);
