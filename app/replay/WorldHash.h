#pragma once
// A fingerprint of one world: what the player can see (every node's name, activity and
// pose, every text on screen and in the scene, image fills and alphas) and what is saved
// (the save and preferences stores). The same build, content, seed and input give the same
// hash at every frame; it is the determinism check of headless runs and of replays.

#include <cstdint>
#include <string>

namespace engine {
class World;
}

std::uint64_t HashWorld(engine::World& world);

// Sixteen hex digits, as summaries and recordings write a hash.
std::string HashText(std::uint64_t hash);
