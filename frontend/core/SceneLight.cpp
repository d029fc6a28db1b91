/*
 * Lights a surface in linear space: the sRGB albedo is decoded, multiplied by ambient plus sun,
 * and encoded again, clamped to 0 to 1.
 */
#include "frontend/core/SceneLight.h"

#include <algorithm>
#include <cmath>

namespace frontend {

float SrgbToLinear(float c) {
    return std::pow(std::clamp(c, 0.0f, 1.0f), 2.2f);
}

float LinearToSrgb(float c) {
    return std::pow(std::clamp(c, 0.0f, 1.0f), 1.0f / 2.2f);
}

Vec3 SceneLight::Shade(ColorRGBA albedo, Vec3 normal, float sunVisibility) const {
    Vec3 n = normal.Normalized();
    // With wrap 0.3, a face at right angles to the sun still gets 0.3 / 1.3, about 0.23.
    float facing = std::clamp((Dot(n, toSun) + wrap) / (1.0f + wrap), 0.0f, 1.0f);
    float sun = facing * Lerp(shadowFloor, 1.0f, std::clamp(sunVisibility, 0.0f, 1.0f));
    Vec3 ambient = Lerp(groundColor, skyColor, n.y * 0.5f + 0.5f);
    Vec3 light = ambient + sunColor * sun;
    return {LinearToSrgb(SrgbToLinear(albedo.r) * light.x), LinearToSrgb(SrgbToLinear(albedo.g) * light.y),
            LinearToSrgb(SrgbToLinear(albedo.b) * light.z)};
}

}  // namespace frontend
