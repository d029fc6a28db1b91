/*
 * Paints small grey square images for a few known texture names and returns nothing for other
 * names. BuiltinTexture picks a brightness function, Pattern evaluates it at every texel, and Band
 * supplies the soft-edged lines.
 */
#include "frontend/core/BuiltinTextures.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace frontend {
namespace {

constexpr int kSize = 64;

// `shade(u, v)` gives the brightness 0..1 at texel centre (u, v) in [0, 1).
RgbaImage Pattern(const std::function<float(float, float)>& shade) {
    RgbaImage image{kSize, kSize, std::vector<std::uint8_t>(kSize * kSize * 4)};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // The half-texel shift samples centres, so u runs from about 0.008 to 0.992 and never
            // reaches 0 or 1.
            float u = (static_cast<float>(x) + 0.5f) / kSize, v = (static_cast<float>(y) + 0.5f) / kSize;
            auto level = static_cast<std::uint8_t>(std::lround(std::clamp(shade(u, v), 0.0f, 1.0f) * 255.0f));
            std::uint8_t* p = &image.pixels[static_cast<std::size_t>((y * kSize + x) * 4)];
            p[0] = p[1] = p[2] = level;
            p[3] = 255;
        }
    return image;
}

// 1 inside, 0 outside a band of half width `w` around the line at `centre`, with soft edges.
float Band(float t, float centre, float w) {
    float d = std::fabs(t - centre);
    // The value is 0.5 exactly at distance w and goes from 1 to 0 over 0.03, half of that on each
    // side.
    return std::clamp((w - d) / 0.03f + 0.5f, 0.0f, 1.0f);
}

}  // namespace

std::optional<RgbaImage> BuiltinTexture(std::string_view name) {
    if (name == "Conveyor")
        return Pattern([](float, float v) {
            // Four slats per tile, each bright over about 0.68 of its share and falling to 0.55 in
            // the gaps.
            float slat = std::fmod(v * 4.0f, 1.0f);
            return 0.55f + 0.45f * Band(slat, 0.5f, 0.34f);
        });
    if (name == "Stripes")
        return Pattern([](float u, float v) {
            // The pattern repeats every 0.5 of u + v, so a step of one whole tile lands on the
            // same phase and the edges meet.
            float t = std::fmod(u + v, 0.5f) * 2.0f;
            return 0.35f + 0.65f * Band(t, 0.25f, 0.25f);
        });
    if (name == "Grid")
        return Pattern([](float u, float v) {
            // Half a seam lies at each edge and joins the neighbouring tile's half. Taking the
            // larger direction keeps crossings no darker than the seams.
            float seam =
                std::max(Band(u, 0, 0.02f) + Band(u, 1, 0.02f), Band(v, 0, 0.02f) + Band(v, 1, 0.02f));
            return 1.0f - 0.18f * std::min(seam, 1.0f);
        });
    if (name == "Checker")
        return Pattern([](float u, float v) { return (u < 0.5f) == (v < 0.5f) ? 1.0f : 0.8f; });
    return std::nullopt;
}

}  // namespace frontend
