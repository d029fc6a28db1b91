#pragma once
// A particle effect set in the editor: one that sits in the scene, played where it is, or a
// template whose copies are spawned, played and destroyed after `lifeTime` seconds.
//
//   hitSparks.CreateAndPlay(hitPoint, Quat::Identity(), &levelRoot);   // gone after lifeTime
//   confetti.Play();                                                    // the one in the scene
//
// Both without their effect log "Particle effect has not been assigned" and do nothing else.

#include "platform/Fields.h"
#include "platform/Math.h"
#include "platform/ParticleEffect.h"
#include "platform/Ref.h"
#include "platform/SceneNode.h"
#include "platform/Template.h"

struct ParticleData {
    AssetRef<Template> effect;         // spawned by CreateAndPlay
    Ref<ParticleEffect> placedEffect;  // played in place by Play
    float lifeTime = 0;                // seconds of a spawned copy

    void Play() const;
    // A copy of `effect` at the world pose under `parent` (nothing: the scene root), playing
    // and destroyed after `lifeTime`. The copy's effect is the first one in its tree; a
    // template without one is logged and its copy still goes after `lifeTime`.
    ParticleEffect* CreateAndPlay(Vec3 position, Quat rotation, SceneNode* parent) const;
    // The same at the template's own local placement under `parent`.
    ParticleEffect* CreateAndPlay(SceneNode* parent) const;

    void Fields(FieldVisitor& visitor) {
        visitor.Field("effect", effect);
        visitor.Field("placedEffect", placedEffect);
        visitor.Field("lifeTime", lifeTime);
    }

private:
    ParticleEffect* PlayCopy(SceneNode& copy) const;
};
