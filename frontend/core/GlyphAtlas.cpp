/*
 * Looks glyphs up by codepoint and measures a line by decoding its UTF-8 one codepoint at a time
 * and adding up the advances.
 */
#include "frontend/core/GlyphAtlas.h"

#include <algorithm>

namespace frontend {

GlyphAtlas::GlyphAtlas(std::vector<Glyph> glyphs, float pixelHeight, float ascent, int width, int height,
                       std::vector<std::uint8_t> pixels)
    : _glyphs(std::move(glyphs)),
      _pixelHeight(pixelHeight),
      _ascent(ascent),
      _width(width),
      _height(height),
      _pixels(std::move(pixels)) {}

// Binary search, which is why the glyphs must be sorted by codepoint. The second round looks for
// '?', and an atlas without that either gives null.
const Glyph* GlyphAtlas::Find(char32_t codepoint) const {
    for (char32_t wanted : {codepoint, U'?'}) {
        const auto it = std::lower_bound(_glyphs.begin(), _glyphs.end(), wanted,
                                         [](const Glyph& g, char32_t c) { return g.codepoint < c; });
        if (it != _glyphs.end() && it->codepoint == wanted) return &*it;
    }
    return nullptr;
}

float GlyphAtlas::LineWidth(std::string_view utf8) const {
    float width = 0;
    for (std::size_t at = 0; at < utf8.size();)
        if (const Glyph* g = Find(NextCodepoint(utf8, at))) width += g->advance;
    return width;
}

// Needs at < text.size(). It moves at forward by at least one byte, so a loop over the text ends.
char32_t NextCodepoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
        ++at;
        return U'\uFFFD';
    }
    // The mask drops the length bits of the lead byte. E2 82 AC has length 3 and mask 0x0F: 2,
    // then 0x82, then 0x20AC. A single byte skips the mask, which would cut 0x41 to 0x01.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80) {
            ++at;
            return U'\uFFFD';
        }
        c = (c << 6) | (next & 0x3F);
    }
    at += static_cast<std::size_t>(length);
    return c;
}

}  // namespace frontend
