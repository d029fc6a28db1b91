#pragma once
// Textures the content can name without shipping an image: light patterns that the
// material's colour tints. A texture tiles once per world unit (see PrimitiveGeometry.h).
//
//   "Conveyor"  belt slats across the v direction: scroll the offset's y to run the belt
//   "Stripes"   diagonal warning stripes (zone edges, machine hazards)
//   "Grid"      floor tiles with soft seams
//   "Checker"   two-tone squares
//
// Any other name is an image file, content/textures/<name>.png.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace frontend {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // rows top to bottom, 4 bytes a pixel
};

std::optional<RgbaImage> BuiltinTexture(std::string_view name);

}  // namespace frontend
