/*
 * Converts between colour text and float channels. Parsing takes one of two paths by the first
 * character: a '#' leads to hexadecimal digits, anything else is looked up in the name table, and
 * both write the output only once the text has been accepted. Formatting goes the other way, from
 * floats to bytes to digit pairs.
 */
#include "library/extensions/ColorExtensions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace ColorExtensions {
namespace {
struct NamedColor {
    std::string_view name;
    // Packed as 0xRRGGBB: red in bits 16 to 23, green in 8 to 15, blue in 0 to 7.
    std::uint32_t rgb;
};
// The sixteen basic colours of HTML, CSS's orange, and the usual second spellings.
constexpr std::array<NamedColor, 20> kNames = {{
    {"black", 0x000000},   {"silver", 0xC0C0C0},  {"gray", 0x808080},  {"grey", 0x808080},
    {"white", 0xFFFFFF},   {"maroon", 0x800000},  {"red", 0xFF0000},   {"purple", 0x800080},
    {"fuchsia", 0xFF00FF}, {"magenta", 0xFF00FF}, {"green", 0x008000}, {"lime", 0x00FF00},
    {"olive", 0x808000},   {"yellow", 0xFFFF00},  {"navy", 0x000080},  {"blue", 0x0000FF},
    {"teal", 0x008080},    {"aqua", 0x00FFFF},    {"cyan", 0x00FFFF},  {"orange", 0xFFA500},
}};

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// Folds only A to Z, so the result does not depend on the locale. The sizes are compared first
// because this form of std::equal reads b for the whole length of a.
bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) {
                   return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
               };
               return lower(x) == lower(y);
           });
}

float Channel(int value) {
    return static_cast<float>(value) / 255.0f;
}
}  // namespace

bool TryGetColor(std::string_view hex, ColorRGBA& color) {
    if (hex.starts_with('#')) {
        std::string_view digits = hex.substr(1);
        // Digits per channel: one for the short forms, otherwise two. The check below then rejects
        // lengths such as 5 that fit neither.
        std::size_t perChannel = digits.size() == 3 || digits.size() == 4 ? 1 : 2;
        if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8)
            return false;
        // Alpha starts at 255, so with 3 or 6 digits the loop stops after blue and the colour
        // stays opaque.
        std::array<int, 4> channels = {0, 0, 0, 255};
        for (std::size_t c = 0; c * perChannel < digits.size(); ++c) {
            int value = 0;
            for (std::size_t d = 0; d < perChannel; ++d) {
                std::optional<int> digit = HexDigit(digits[c * perChannel + d]);
                if (!digit) return false;
                value = value * 16 + *digit;
            }
            // Multiplying by 17 (0x11) doubles a single digit: 'A' gives 10 * 17 = 170 = 0xAA, and
            // 'F' reaches the full 255.
            channels[c] = perChannel == 1 ? value * 17 : value;
        }
        color = {Channel(channels[0]), Channel(channels[1]), Channel(channels[2]), Channel(channels[3])};
        return true;
    }
    for (const NamedColor& named : kNames) {
        if (!SameLetters(hex, named.name)) continue;
        color = {Channel(static_cast<int>(named.rgb >> 16)),
                 Channel(static_cast<int>((named.rgb >> 8) & 0xFF)),
                 Channel(static_cast<int>(named.rgb & 0xFF)), 1.0f};
        return true;
    }
    return false;
}

std::string ToHexRGB(const ColorRGBA& color) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string text;
    for (float channel : {color.r, color.g, color.b}) {
        // NaN is caught first because the comparisons in clamp would let it through, and lround
        // has no specified result for it.
        float clamped = std::isnan(channel) ? 0.0f : std::clamp(channel, 0.0f, 1.0f);
        // A channel of 0.5 gives 127.5, which lround takes to 128, written as "80".
        auto value = static_cast<int>(std::lround(clamped * 255.0f));
        text.push_back(kDigits[static_cast<std::size_t>(value >> 4)]);
        text.push_back(kDigits[static_cast<std::size_t>(value & 0xF)]);
    }
    return text;
}

}  // namespace ColorExtensions
