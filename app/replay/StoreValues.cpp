/*
 * Turns the two stores' values into one-line canonical JSON and back into store files.
 * TakeStartValues captures a world's stores in a recording, WriteStartValues puts them into a data
 * folder, and StartValuesDiffer compares a world with the recording as text.
 */
#include "app/replay/StoreValues.h"

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/store/PrefsStoreSystem.h"
#include "engine/store/SaveStoreSystem.h"
#include "engine/store/StoreFile.h"

namespace {
using nlohmann::json;

// A store's values nest six deep at most (a colour in a list in a record's fields); deeper
// text is no store's, and refusing it while parsing keeps it from being built.
constexpr int kMaxDepth = 8;

// Invalid UTF-8 in a string becomes U+FFFD, as the stores write it, rather than a refusal.
std::string Canonical(const json& values) {
    // An indent of -1 puts everything on one line, which the recording's line format needs.
    return values.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string Values(const engine::World& world, bool save) {
    if (save) {
        // A world without the store reads as `{}`, the same as a recording's default start.
        const auto* store = world.TryService<engine::SaveStoreSystem>();
        return store ? Canonical(store->Values()) : "{}";
    }
    const auto* prefs = world.TryService<engine::PrefsStoreSystem>();
    return prefs ? Canonical(prefs->Values()) : "{}";
}

bool Write(const char* label, const engine::DataFolder& folder, std::string_view name,
           const std::string& text) {
    const json values = json::parse(text, nullptr, false);
    // An empty object counts as success without a commit, so a `{}` start makes no file.
    if (values.empty()) return true;
    engine::StoreFile file(label, folder, name, {});
    return file.Commit(values);
}
}  // namespace

std::optional<std::string> CanonicalStoreValues(std::string_view text) {
    bool tooDeep = false;
    auto guard = [&tooDeep](int depth, json::parse_event_t event, json&) {
        const bool opens =
            event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        // The outermost object opens at depth 0, so eight levels pass and the ninth sets the flag,
        // after which every event is refused.
        if (opens && depth >= kMaxDepth) tooDeep = true;
        return !tooDeep;
    };
    const json values = json::parse(text.begin(), text.end(), guard, false);
    // Malformed text parses to a discarded value rather than throwing, and that is no object
    // either.
    if (tooDeep || !values.is_object()) return std::nullopt;
    return Canonical(values);
}

void TakeStartValues(const engine::World& world, InputRecording& recording) {
    recording.startSave = Values(world, true);
    recording.startPrefs = Values(world, false);
}

std::string WriteStartValues(const InputRecording& recording, const engine::DataFolder& folder) {
    if (!Write("save store", folder, engine::SaveStoreSystem::kDefaultFileName, recording.startSave) ||
        !Write("preferences", folder, engine::PrefsStoreSystem::kFileName, recording.startPrefs))
        return "cannot write the recorded save and preferences into " + folder.Path().generic_string() +
               " (the log says why)";
    return {};
}

std::string StartValuesDiffer(const engine::World& world, const InputRecording& recording) {
    // Plain text comparison, so the recorded values must be canonical too: other spacing or key
    // order would count as a difference.
    if (Values(world, true) != recording.startSave) return "the save it starts from is not the one recorded";
    if (Values(world, false) != recording.startPrefs)
        return "the preferences it starts from are not the ones recorded";
    return {};
}
