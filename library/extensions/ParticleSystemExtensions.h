#pragma once
// Particle effect helpers that do nothing without an effect.

#include "platform/ParticleEffect.h"

namespace ParticleSystemExtensions {
void SafePlay(ParticleEffect* ps, bool withChildren = true);
void SafeStop(ParticleEffect* ps, bool withChildren = true,
              ParticleStopBehavior stopBehavior = ParticleStopBehavior::StopEmitting);
}  // namespace ParticleSystemExtensions
