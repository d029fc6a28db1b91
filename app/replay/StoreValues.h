#pragma once
// The save and preferences a recording starts from. A recorded run writes down what its
// stores held before the first frame; a replay writes that into the data folder it plays in,
// so it starts from the same state on any machine and never touches a player's own save.

#include <optional>
#include <string>
#include <string_view>

#include "app/replay/InputRecording.h"
#include "engine/store/DataFolder.h"

namespace engine {
class World;
}

// `text` as the canonical form of a JSON object (sorted keys, no spaces), or nothing when it
// is not one or nests deeper than any store's values do.
std::optional<std::string> CanonicalStoreValues(std::string_view text);

// What the world's save store and preferences hold now, into the recording's start.
void TakeStartValues(const engine::World& world, InputRecording& recording);

// Writes the recording's start into `folder` as its save and preferences files (none for an
// empty store). The problem, or an empty string.
std::string WriteStartValues(const InputRecording& recording, const engine::DataFolder& folder);

// Whether the world starts where the recording did; the difference, or an empty string.
std::string StartValuesDiffer(const engine::World& world, const InputRecording& recording);
