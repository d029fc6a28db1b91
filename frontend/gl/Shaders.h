#pragma once
// The renderer's shader programs, in the common part of GLSL 3.30 and GLSL ES 3.00.

#include <array>

#include "frontend/gl/GlProgram.h"

namespace frontend::shaders {

// Lit, textured, shadowed primitives; one instance per draw item.
extern const ShaderSource kScene;
// Depth only, from the sun.
extern const ShaderSource kShadow;
// Camera-facing particles.
extern const ShaderSource kParticles;
// Gizmo spheres as lines.
extern const ShaderSource kWire;
// The sky behind the warehouse.
extern const ShaderSource kBackdrop;
// The scene's labels: rounded backing plates and glyphs from the atlas, flat on the screen at
// their own depth.
extern const ShaderSource kLabels;

inline const std::array<const ShaderSource*, 6>& All() {
    static const std::array<const ShaderSource*, 6> all = {&kScene, &kShadow,   &kParticles,
                                                           &kWire,  &kBackdrop, &kLabels};
    return all;
}

}  // namespace frontend::shaders
