#pragma once
// The analytics client of one world: every custom event becomes one JSON line in
// "analytics.jsonl" in the data folder, written and flushed at once so a killed game loses
// nothing it sent. A folder or file that cannot be written is logged once; the game goes on
// without analytics.
//
//   {"event":"Start","value":1.0,"frame":3,"time":0.05}
//
// `time` is the unscaled time of the world in seconds, so runs with the same input write the
// same file.

#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/core/WorldSystem.h"

namespace engine {

class AnalyticsClient final : public WorldSystem {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit AnalyticsClient(std::filesystem::path dataFolder);
    ~AnalyticsClient() override = default;
    AnalyticsClient(const AnalyticsClient&) = delete;
    AnalyticsClient& operator=(const AnalyticsClient&) = delete;

    void Initialise();
    bool IsInitialised() const { return _initialised; }
    void CustomEvent(std::string_view name, float value);
    const std::filesystem::path& FilePath() const { return _path; }

private:
    std::filesystem::path _path;
    std::ofstream _out;
    bool _initialised = false;
    bool _failed = false;
};

}  // namespace engine
