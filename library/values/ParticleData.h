#pragma once
// A particle effect set in the editor: the effect's template and how long a spawned copy lives.
// Playing it (in place, or spawned and destroyed after its lifetime) comes with the particle
// effects of the rendering model.

#include "platform/Fields.h"
#include "platform/Template.h"

struct ParticleData {
    AssetRef<Template> effect;
    float lifeTime = 0;  // seconds

    void Fields(FieldVisitor& visitor) {
        visitor.Field("effect", effect);
        visitor.Field("lifeTime", lifeTime);
    }
};
