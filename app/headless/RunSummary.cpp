#include "app/headless/RunSummary.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/headless/OutputFile.h"
#include "app/headless/WorldHash.h"

std::string SummaryLine(const RunSummary& s) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "frames %llu, game time %.2f s, wall time %.3f s, %.1f us per frame, world hash %s",
                  static_cast<unsigned long long>(s.frames), s.gameSeconds, s.wallSeconds,
                  s.MicrosecondsPerFrame(), HashText(s.worldHash).c_str());
    return text;
}

std::string SummaryJson(const RunSummary& s) {
    const nlohmann::json json = {
        {"frames", s.frames},
        {"gameSeconds", s.gameSeconds},
        {"wallSeconds", s.wallSeconds},
        {"microsecondsPerFrame", s.MicrosecondsPerFrame()},
        {"worldHash", HashText(s.worldHash)},
        {"seed", s.seed},
    };
    return json.dump(2) + "\n";
}

std::string SaveSummary(const RunSummary& summary, const std::filesystem::path& file) {
    return WriteOutputFile(file, SummaryJson(summary));
}
