#pragma once
// A world with every engine service, in the order the frame calls them: the stores and the
// resources first, then physics, input and UI, navigation, tweens, rendering, the sound cues
// and analytics.
// The app and the end-to-end tests make their worlds here.

#include <cstdint>
#include <memory>

#include "engine/core/World.h"
#include "engine/store/DataFolder.h"

namespace engine {

struct GameWorldSetup {
    std::uint64_t seed = 1;
    DataFolder dataFolder = DataFolder::Default();
};

std::unique_ptr<World> CreateGameWorld(const GameWorldSetup& setup);

// Registers the engine's component classes under their content names; safe to call again.
void RegisterEngineTypes();

}  // namespace engine
