#pragma once
// What a headless run prints when it ends, and writes as JSON with `--summary FILE`.

#include <cstdint>
#include <filesystem>
#include <string>

struct RunSummary {
    std::uint64_t frames = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
    std::uint64_t worldHash = 0;
    std::uint64_t seed = 0;

    double MicrosecondsPerFrame() const {
        return frames ? wallSeconds * 1e6 / static_cast<double>(frames) : 0;
    }
};

std::string SummaryLine(const RunSummary& summary);
std::string SummaryJson(const RunSummary& summary);
// Written whole or not at all; the problem, or an empty string.
std::string SaveSummary(const RunSummary& summary, const std::filesystem::path& file);
