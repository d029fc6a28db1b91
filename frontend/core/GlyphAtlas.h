#pragma once
// The letters scene labels are drawn with: one greyscale image holding every glyph, and for
// each glyph where it sits in the image and how it stands on the line. Made from a font file
// by the text target (frontend/text, stb_truetype); an atlas without glyphs (the null backend,
// a missing font) still lays labels out, with no width to their text.

#include <cstdint>
#include <string_view>
#include <vector>

namespace frontend {

struct Glyph {
    char32_t codepoint = 0;
    // Pixels at the atlas's size, from the pen on the baseline, y down.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float advance = 0;
    // Where its pixels are in the image, 0 to 1 from the top-left.
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

class GlyphAtlas {
public:
    GlyphAtlas() = default;
    // `glyphs` sorted by codepoint; `pixelHeight` is the height from the lowest descender to
    // the highest ascender the glyphs were drawn at, `ascent` the baseline's depth under the top.
    GlyphAtlas(std::vector<Glyph> glyphs, float pixelHeight, float ascent, int width, int height,
               std::vector<std::uint8_t> pixels);

    // The glyph of `codepoint`, else the one of '?', else nothing.
    const Glyph* Find(char32_t codepoint) const;
    // Pixels at the atlas's size from the start of the line to its end.
    float LineWidth(std::string_view utf8) const;

    float PixelHeight() const { return _pixelHeight; }
    float Ascent() const { return _ascent; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    // Coverage 0 to 255, rows top to bottom.
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }

private:
    std::vector<Glyph> _glyphs;
    float _pixelHeight = 0;
    float _ascent = 0;
    int _width = 0, _height = 0;
    std::vector<std::uint8_t> _pixels;
};

// The next codepoint of `text` from `at`, which moves past it; a malformed sequence is one
// U+FFFD for its first byte.
char32_t NextCodepoint(std::string_view text, std::size_t& at);

}  // namespace frontend
