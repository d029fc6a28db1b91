/*
 * Forwards play and stop requests to a particle effect, treating a null pointer as nothing to do.
 */
#include "library/extensions/ParticleSystemExtensions.h"

namespace ParticleSystemExtensions {

void SafePlay(ParticleEffect* ps, bool withChildren) {
    if (ps) ps->Play(withChildren);
}

void SafeStop(ParticleEffect* ps, bool withChildren, ParticleStopBehavior stopBehavior) {
    if (ps) ps->Stop(withChildren, stopBehavior);
}

}  // namespace ParticleSystemExtensions
