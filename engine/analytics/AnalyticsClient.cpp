/*
 * Appends custom events as JSON lines to a file, and forwards the static AnalyticsService calls to
 * the client of the current world. Initialise has to run before the first event: it opens the one
 * stream that later events are written to. A failed open or write sets _failed, and from then on
 * events are dropped without another log line.
 */
#include "engine/analytics/AnalyticsClient.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/World.h"
#include "platform/Analytics.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace engine {
AnalyticsClient::AnalyticsClient(std::filesystem::path dataFolder)
    : _path(std::move(dataFolder) / kFileName) {}

void AnalyticsClient::Initialise() {
    if (_initialised) return;
    // Set before the open is tried: a client whose file cannot be opened still reads as
    // initialised, and a second call neither retries nor logs again.
    _initialised = true;
    std::error_code error;
    std::filesystem::create_directories(_path.parent_path(), error);
    // Append mode keeps the lines of earlier runs.
    _out.open(_path, std::ios::binary | std::ios::app);
    if (!_out) {
        _failed = true;
        Log::Error("Analytics: cannot write \"" + _path.string() + "\"" +
                   (error ? ": " + error.message() : "") + "; events are not recorded");
    }
}

void AnalyticsClient::CustomEvent(std::string_view name, float value) {
    if (!_initialised) {
        Log::Error("Analytics: event \"" + std::string(name) +
                   "\" sent before the client was initialised; dropped");
        return;
    }
    if (_failed) return;
    nlohmann::json line = {{"event", name},
                           {"value", value},
                           {"frame", Time::FrameCount()},
                           {"time", Time::UnscaledTimeSinceStart()}};
    _out << line.dump() << '\n';
    _out.flush();
    // Checked after the flush, because the stream buffers and a write error may only show once the
    // bytes are pushed out.
    if (!_out) {
        _failed = true;
        Log::Error("Analytics: writing \"" + _path.string() + "\" failed; later events are not recorded");
    }
}

}  // namespace engine

void AnalyticsService::Initialise() {
    engine::CurrentService<engine::AnalyticsClient>().Initialise();
}
bool AnalyticsService::IsInitialised() {
    return engine::CurrentService<engine::AnalyticsClient>().IsInitialised();
}
void AnalyticsService::CustomEvent(std::string_view name, float value) {
    engine::CurrentService<engine::AnalyticsClient>().CustomEvent(name, value);
}
