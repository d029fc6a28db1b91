/*
 * Plays a placed effect directly, or spawns a copy of the template and hands it to PlayCopy, which
 * schedules its destruction and starts it.
 */
#include "library/values/ParticleData.h"

#include <vector>

#include "library/scene/DelayedDestroyer.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace {
void LogUnassigned() {
    Log::Error("Particle effect has not been assigned");
}
}  // namespace

void ParticleData::Play() const {
    if (ParticleEffect* placed = placedEffect.Get()) {
        placed->Play();
    } else {
        LogUnassigned();
    }
}

// Reads the template's name for the log, so callers check `effect` first. The returned effect
// belongs to the copy and goes with it, so callers must not count on it beyond `lifeTime`.
ParticleEffect* ParticleData::PlayCopy(SceneNode& copy) const {
    // Scheduled before the search, so the early return below leaves no copy behind for good.
    DelayedDestroyer::Instance().Destroy(copy, lifeTime);
    std::vector<ParticleEffect*> effects = copy.GetComponentsInChildren<ParticleEffect>(true);
    if (effects.empty()) {
        Log::Error("Particle template \"" + effect->Name() + "\" has no particle effect to play");
        return nullptr;
    }
    effects.front()->Play();
    return effects.front();
}

ParticleEffect* ParticleData::CreateAndPlay(Vec3 position, Quat rotation, SceneNode* parent) const {
    if (!effect) {
        LogUnassigned();
        return nullptr;
    }
    return PlayCopy(Scene::Instantiate(*effect, position, rotation, parent));
}

ParticleEffect* ParticleData::CreateAndPlay(SceneNode* parent) const {
    if (!effect) {
        LogUnassigned();
        return nullptr;
    }
    return PlayCopy(Scene::Instantiate(*effect, parent));
}
