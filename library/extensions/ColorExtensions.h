#pragma once
// Colours written as HTML text.

#include <string>
#include <string_view>

#include "platform/Math.h"

namespace ColorExtensions {
// Parses "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hexadecimal, either case; alpha 1 when
// not given) or one of the basic colour names of HTML and CSS ("red", "teal", "orange", "grey"
// ...; either case). True and `color` set on success; false and `color` untouched otherwise.
bool TryGetColor(std::string_view hex, ColorRGBA& color);
// The colour as six uppercase hexadecimal digits RRGGBB, each channel clamped to 0 ... 1 and
// rounded to 0 ... 255 (alpha left out).
std::string ToHexRGB(const ColorRGBA& color);
}  // namespace ColorExtensions
