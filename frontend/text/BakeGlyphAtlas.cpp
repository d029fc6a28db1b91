/*
 * Reads a font file whole, checks its table directory, then has stb_truetype draw the glyphs of
 * five codepoint ranges into one image of a byte per texel. Atlas sizes are tried from small to
 * large, each on a blank image, and the first that takes every glyph becomes the GlyphAtlas. Its
 * records keep the range order, with quads in pixels and texture coordinates from 0 to 1. A
 * failure at any step sets `error` and returns nothing.
 */
#include "frontend/text/BakeGlyphAtlas.h"

#include <stb_truetype.h>

#include <array>
#include <fstream>
#include <iterator>
#include <vector>

namespace frontend {
namespace {

// In codepoint order: the atlas looks glyphs up by halving.
struct Range {
    // The last codepoint is first + count - 1: {0x20, 0x5F} runs from 0x20 to 0x7E.
    char32_t first;
    int count;
};
// A new range must keep the order and not overlap, since glyphs are emitted in exactly this
// sequence.
constexpr std::array<Range, 5> kRanges = {
    {{0x20, 0x5F}, {0xA0, 0x60}, {0x2022, 1}, {0x20AC, 1}, {0xFFFD, 1}}};
// Empty texels around each glyph, so the filtering of a smaller glyph never reads its neighbour.
constexpr int kPadding = 2;

// Reads `size` bytes, at most 4, highest first: 00 01 00 00 gives 0x00010000. It checks no bounds,
// so the caller must know that they lie inside.
std::uint32_t BigEndian(const std::vector<unsigned char>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

// stb_truetype trusts the file: it reads where the table directory points. Before it is given
// a file, the file must be one font (not a collection) whose tables all lie inside it.
bool TablesInside(const std::vector<unsigned char>& font) {
    if (font.size() < 12) return false;
    const std::uint32_t kind = BigEndian(font, 0, 4);
    if (kind != 0x00010000 && kind != 0x74727565 /* true */ && kind != 0x4F54544F /* OTTO */) return false;
    const std::size_t tables = BigEndian(font, 4, 2);
    // Must come before the loop, which reads whole 16-byte records: 10 tables need 12 + 160 = 172
    // bytes.
    if (12 + tables * 16 > font.size()) return false;
    for (std::size_t t = 0; t < tables; ++t) {
        const std::size_t record = 12 + t * 16;
        // The sum is taken in 64 bits because in 32 it could wrap: 0xFFFFFFF0 + 0x20 would come
        // out as 0x10 and pass.
        const std::uint64_t offset = BigEndian(font, record + 8, 4), length = BigEndian(font, record + 12, 4);
        if (offset + length > font.size()) return false;
    }
    return true;
}

// Nothing when the file cannot be opened; an empty file gives an empty vector, which the caller
// refuses with the same error.
std::optional<std::vector<unsigned char>> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

std::optional<GlyphAtlas> BakeGlyphAtlas(const std::filesystem::path& fontFile, float pixelHeight,
                                         std::string& error) {
    const std::optional<std::vector<unsigned char>> font = ReadFile(fontFile);
    stbtt_fontinfo info{};
    if (!font || font->empty()) {
        error = "cannot read the font " + fontFile.generic_string();
        return std::nullopt;
    }
    // The order matters: the short circuit keeps stbtt_InitFont from running on a file that
    // TablesInside refused.
    if (!TablesInside(*font) || !stbtt_InitFont(&info, font->data(), 0)) {
        error = "the font " + fontFile.generic_string() + " is not a TrueType font stb_truetype can read";
        return std::nullopt;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // Turns font units into pixels: with ascent 800, descent -200 and a height of 40 it is 40 /
    // 1000 = 0.04, so the ascent becomes 32 pixels.
    const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);

    std::array<std::vector<stbtt_packedchar>, kRanges.size()> packed;
    std::array<stbtt_pack_range, kRanges.size()> ranges{};
    for (std::size_t i = 0; i < kRanges.size(); ++i) {
        // Sized once, before the pointer below is taken; resizing later would leave the range
        // pointing at freed memory. Each attempt overwrites the same records.
        packed[i].resize(static_cast<std::size_t>(kRanges[i].count));
        ranges[i].font_size = pixelHeight;
        ranges[i].first_unicode_codepoint_in_range = static_cast<int>(kRanges[i].first);
        ranges[i].num_chars = kRanges[i].count;
        ranges[i].chardata_for_range = packed[i].data();
    }
    // The smallest of these that holds every glyph.
    for (const auto& [width, height] :
         {std::pair{512, 512}, std::pair{1024, 512}, std::pair{1024, 1024}, std::pair{2048, 2048}}) {
        // Fresh for each size, as a failed attempt may already have drawn some glyphs.
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        stbtt_pack_context pack{};
        if (!stbtt_PackBegin(&pack, pixels.data(), width, height, 0, kPadding, nullptr)) break;
        const bool fits =
            stbtt_PackFontRanges(&pack, font->data(), 0, ranges.data(), static_cast<int>(ranges.size()));
        // Ends the packing before `fits` is looked at, so a failed attempt frees its working
        // memory too.
        stbtt_PackEnd(&pack);
        if (!fits) continue;

        std::vector<Glyph> glyphs;
        // The share of the atlas one texel takes: x0 = 256 in a 512 wide atlas becomes 0.5.
        const float u = 1.0f / static_cast<float>(width), v = 1.0f / static_cast<float>(height);
        for (std::size_t r = 0; r < kRanges.size(); ++r)
            for (int i = 0; i < kRanges[r].count; ++i) {
                const stbtt_packedchar& c = packed[r][static_cast<std::size_t>(i)];
                glyphs.push_back({kRanges[r].first + static_cast<char32_t>(i), c.xoff, c.yoff, c.xoff2,
                                  c.yoff2, c.xadvance, static_cast<float>(c.x0) * u,
                                  static_cast<float>(c.y0) * v, static_cast<float>(c.x1) * u,
                                  static_cast<float>(c.y1) * v});
            }
        return GlyphAtlas(std::move(glyphs), pixelHeight, static_cast<float>(ascent) * scale, width, height,
                          std::move(pixels));
    }
    error = "the glyphs of " + fontFile.generic_string() + " at " + std::to_string(pixelHeight) +
            " pixels do not fit a 2048 x 2048 atlas";
    return std::nullopt;
}

}  // namespace frontend
