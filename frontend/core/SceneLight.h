#pragma once
// The one light of the warehouse: a low warm sun from the front left, so shadows fall away
// from the camera and to the right where they read, plus a cool sky fill from above and a
// warm bounce from the floor. The numbers are tuned so a lit top face shows its authored
// colour, faces turned away keep about half of it, and nothing goes black. The shader gets
// them as uniforms; `Shade` is the same formula, so tests can say which colour a pixel of a
// surface must have.

#include "platform/Math.h"

namespace frontend {

struct SceneLight {
    Vec3 toSun = Vec3{-0.4f, 1.0f, -0.5f}.Normalized();
    Vec3 sunColor{0.62f, 0.58f, 0.52f};
    Vec3 skyColor{0.50f, 0.53f, 0.60f};
    Vec3 groundColor{0.36f, 0.33f, 0.30f};
    float wrap = 0.3f;  // light reaches a little past the terminator: soft, not plastic
    // Where the shadow lies, this much of the sun still arrives.
    float shadowFloor = 0.15f;
    // World units over which a shadow's edge fades, either side of where it falls: a sun is
    // not a point, and a hard edge stair-steps along the map's texels.
    float shadowSoftness = 0.06f;

    // The displayed colour (sRGB, 0 to 1) of a surface of authored colour `albedo` (sRGB) with
    // normal `normal`, `sunVisibility` 1 in the light and 0 in full shadow.
    Vec3 Shade(ColorRGBA albedo, Vec3 normal, float sunVisibility) const;
};

float SrgbToLinear(float c);
float LinearToSrgb(float c);

}  // namespace frontend
