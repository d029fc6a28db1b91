#pragma once
// The particles of every live effect, worked out from the effect's own clock so that the model
// stays the only state: particle i of an effect is born at i * duration / maxParticles after
// Play, flies on its own seeded path for `startLifetime` seconds and fades at the end. An
// effect whose start colour is white throws confetti (spinning squares in the palette's
// colours); any other colour gives soft round sparks of that colour.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"

class ParticleEffect;

namespace frontend {

struct ParticleInstance {
    float position[3];
    float size;      // world units, edge of the billboard
    float color[4];  // sRGB, alpha included
    float spin;      // radians
    float round;     // 1 for a soft disc, 0 for a square
    float padding[2];
};

class ParticleField {
public:
    static constexpr std::size_t kMaxParticles = 4096;

    void Build(const std::vector<ParticleEffect*>& effects);
    const std::vector<ParticleInstance>& Particles() const { return _particles; }

private:
    void Emit(const ParticleEffect& effect, float emissionEnd);

    std::vector<ParticleInstance> _particles;
    // When a looping effect that was stopped stopped emitting, by its instance id: the model
    // keeps only that it is fading.
    std::unordered_map<std::uint64_t, float> _stoppedAt;
};

}  // namespace frontend
