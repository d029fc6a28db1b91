/*
 * Works out every visible particle afresh from its effect's clock instead of moving particles step
 * by step. Build decides up to what time each effect has emitted, and Emit derives position,
 * colour and spin from a particle's birth index and age. What Build needs from earlier calls is
 * the time at which an effect was first seen not emitting, kept by instance id.
 */
#include "frontend/core/ParticleField.h"

#include <algorithm>
#include <cmath>

#include "platform/ParticleEffect.h"
#include "platform/SceneNode.h"

namespace frontend {
namespace {

constexpr float kGravity = 7.0f;
constexpr float kDrag = 1.6f;  // per second: confetti floats down instead of dropping

constexpr ColorRGBA kConfetti[] = {
    {0.98f, 0.36f, 0.36f, 1}, {1.00f, 0.78f, 0.24f, 1}, {0.36f, 0.80f, 0.45f, 1},
    {0.30f, 0.62f, 0.96f, 1}, {0.74f, 0.45f, 0.92f, 1}, {1.00f, 0.55f, 0.78f, 1},
};

// A stable pseudo-random number in [0, 1) for particle `index` of an effect.
float Noise(std::uint64_t seed, std::uint64_t index, std::uint64_t channel) {
    // The same seed, index and channel give the same number every frame, which keeps a particle on
    // its path. Each random property uses its own channel.
    std::uint64_t h =
        seed * 0x9E3779B97F4A7C15ull ^ (index * 0xBF58476D1CE4E5B9ull) ^ (channel * 0x94D049BB133111EBull);
    h ^= h >> 31;
    h *= 0xD6E8FEB86659FD39ull;
    h ^= h >> 29;
    // The top 24 bits fit a float exactly, so the result cannot round up to 1.
    return static_cast<float>(h >> 40) / static_cast<float>(1ull << 24);
}

bool IsWhite(ColorRGBA c) {
    return c.r > 0.99f && c.g > 0.99f && c.b > 0.99f;
}

}  // namespace

void ParticleField::Build(const std::vector<ParticleEffect*>& effects) {
    _particles.clear();
    for (const ParticleEffect* effect : effects) {
        if (!effect->IsAlive()) {
            // Forgetting dead effects keeps the map from growing.
            _stoppedAt.erase(effect->InstanceId());
            continue;
        }
        // For a looping effect the end always lies ahead of the clock, so emission goes on; a
        // one-shot effect ends at its duration.
        float end = effect->looping ? effect->Time() + effect->startLifetime : effect->duration;
        if (!effect->IsEmitting()) {
            // try_emplace keeps the first time recorded. An effect first seen stopped at 2.0 is
            // still cut at 2.0 later, so nothing new is born while particles already out finish.
            auto [it, inserted] = _stoppedAt.try_emplace(effect->InstanceId(), effect->Time());
            end = std::min(end, it->second);
        } else {
            // An effect that emits again must lose its old stop time, or its next stop would be
            // cut at the earlier one.
            _stoppedAt.erase(effect->InstanceId());
        }
        Emit(*effect, end);
    }
}

void ParticleField::Emit(const ParticleEffect& effect, float emissionEnd) {
    // Keeps the divisions by spacing and lifetime below from meeting zero, negative or NaN values.
    if (effect.maxParticles <= 0 || !(effect.duration > 0) || !(effect.startLifetime > 0)) return;
    // Births are spread evenly: 40 particles over 2 seconds are 0.05 apart.
    const float spacing = effect.duration / static_cast<float>(effect.maxParticles);
    const float now = effect.Time();
    const float life = effect.startLifetime;
    // A white start colour selects confetti, which changes palette, speed, fall, size and shape.
    const bool confetti = IsWhite(effect.startColor);
    const Vec3 origin = effect.Node().Position();
    const std::uint64_t seed = effect.InstanceId();

    // Only those born in the last lifetime can still be out.
    auto firstBorn = static_cast<std::int64_t>(std::max(0.0f, std::floor((now - life) / spacing)));
    // At time 3 with lifetime 1 and spacing 0.25, the loop covers indices 8 to 12; index 8 is
    // exactly one lifetime old and is skipped.
    for (std::int64_t i = firstBorn;; ++i) {
        float born = static_cast<float>(i) * spacing;
        if (born > now || born >= emissionEnd) break;
        float age = now - born;
        if (age >= life) continue;
        // The limit is shared by all effects, so once it is reached the later ones in the list add
        // nothing.
        if (_particles.size() >= kMaxParticles) return;
        auto index = static_cast<std::uint64_t>(i);

        // Upward in a cone of about 40 degrees.
        float angle = Noise(seed, index, 0) * 6.2831853f;
        float tilt = 0.15f + 0.55f * Noise(seed, index, 1);
        float speed = (confetti ? 4.5f : 2.2f) * (0.6f + 0.6f * Noise(seed, index, 2));
        Vec3 velocity = Vec3{std::cos(angle) * tilt, 1.0f, std::sin(angle) * tilt}.Normalized() * speed;
        // The launch speed decays exponentially, so this factor approaches 1 / 1.6 = 0.625: a
        // speed of 4 carries a particle at most 2.5 units.
        float travel = (1.0f - std::exp(-kDrag * age)) / kDrag;
        Vec3 p = origin + velocity * travel;
        p.y -= 0.5f * kGravity * (confetti ? 0.35f : 0.6f) * age * age;

        float t = age / life;
        ColorRGBA c = confetti ? kConfetti[index % std::size(kConfetti)] : effect.startColor;
        // Opaque until 70 percent of the lifetime, then a linear fade; at 85 percent half the
        // alpha is left.
        float fade = std::clamp((1.0f - t) / 0.3f, 0.0f, 1.0f);
        ParticleInstance& out = _particles.emplace_back();
        out.position[0] = p.x;
        out.position[1] = p.y;
        out.position[2] = p.z;
        out.size = effect.startSize * (confetti ? 1.0f : 1.0f - 0.5f * t);
        out.color[0] = c.r;
        out.color[1] = c.g;
        out.color[2] = c.b;
        out.color[3] = c.a * fade;
        // Turns at a steady rate between -6 and 6 radians per unit of age, starting from the
        // launch angle.
        out.spin = (Noise(seed, index, 3) - 0.5f) * 12.0f * age + angle;
        out.round = confetti ? 0.0f : 1.0f;
        out.padding[0] = out.padding[1] = 0;
    }
}

}  // namespace frontend
