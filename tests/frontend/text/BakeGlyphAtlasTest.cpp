// The labels' atlas drawn from the Debian DejaVu font the game ships with.

#include "frontend/text/BakeGlyphAtlas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/support/TempFolder.h"

namespace frontend {
namespace {

// Both tests start from this font: one bakes it whole, the other cuts a copy of it short.
const std::filesystem::path kBold = std::filesystem::path(PACKYARD_FONT_DIR) / "DejaVuSans-Bold.ttf";

// The ink a glyph left in the atlas: the summed coverage inside its rectangle.
long Ink(const GlyphAtlas& atlas, const Glyph& g) {
    long sum = 0;
    // The glyph's u and v are fractions of the atlas size, so scaling gives texels: u0 of 0.25 in
    // an atlas 512 wide is column 128. The casts drop any fraction, and x1 and y1 are exclusive.
    const int x0 = static_cast<int>(g.u0 * static_cast<float>(atlas.Width()));
    const int x1 = static_cast<int>(g.u1 * static_cast<float>(atlas.Width()));
    const int y0 = static_cast<int>(g.v0 * static_cast<float>(atlas.Height()));
    const int y1 = static_cast<int>(g.v1 * static_cast<float>(atlas.Height()));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) sum += atlas.Pixels()[static_cast<std::size_t>(y * atlas.Width() + x)];
    return sum;
}

TEST(BakeGlyphAtlas, EveryLetterOfTheGamesTextsHasInkAndRoom) {
    std::string error;
    const std::optional<GlyphAtlas> atlas = BakeGlyphAtlas(kBold, 64, error);
    ASSERT_TRUE(atlas) << error;
    EXPECT_EQ(atlas->PixelHeight(), 64);
    EXPECT_GT(atlas->Ascent(), 40);
    EXPECT_LT(atlas->Ascent(), 64);
    // The U prefix makes each element a whole code point, so '€' is one step of the loop and not
    // several bytes.
    for (char32_t c : std::u32string(U"$0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ+/%×€•éü")) {
        const Glyph* g = atlas->Find(c);
        ASSERT_NE(g, nullptr);
        // Find answers with the '?' glyph for a letter the atlas lacks, so a non-null result alone
        // would not prove the letter was baked.
        EXPECT_EQ(g->codepoint, c) << "its own glyph, not a stand-in";
        EXPECT_GT(g->advance, 10) << static_cast<unsigned>(c);
        EXPECT_GT(Ink(*atlas, *g), 0) << static_cast<unsigned>(c);
        // y grows downwards from the baseline at 0, so a negative top edge lies above it.
        EXPECT_LT(g->y0, 0) << "it stands on the baseline";
    }
    EXPECT_EQ(atlas->Find(U'\u4E00')->codepoint, U'?') << "a letter the atlas lacks shows as '?'";
    EXPECT_GT(atlas->LineWidth("$400"), atlas->LineWidth("$40"));
    EXPECT_GT(atlas->Find(U'$')->y1 - atlas->Find(U'$')->y0, atlas->Find(U'.')->y1 - atlas->Find(U'.')->y0);
}

TEST(BakeGlyphAtlas, AMissingOrBrokenFontIsNamedNotRead) {
    std::string error;
    EXPECT_FALSE(BakeGlyphAtlas("/nonexistent/font.ttf", 64, error));
    EXPECT_EQ(error, "cannot read the font /nonexistent/font.ttf");

    const TempFolder folder;
    std::filesystem::create_directories(folder.Path());
    std::ifstream in(kBold, std::ios::binary);
    const std::vector<char> whole(std::istreambuf_iterator<char>(in), {});
    const std::filesystem::path cut = folder.Path() / "cut.ttf";  // a copy that stopped early
    // The temporary stream closes at the end of this statement, so the 10000 bytes are on file
    // before the bake reads them.
    std::ofstream(cut, std::ios::binary).write(whole.data(), 10000);
    const std::filesystem::path notAFont =
        std::filesystem::path(PACKYARD_SOURCE_DIR_FOR_TESTS) / "CMakeLists.txt";
    for (const std::filesystem::path& broken : {cut, notAFont}) {
        EXPECT_FALSE(BakeGlyphAtlas(broken, 64, error));
        // The same string serves every attempt, so an exact match also shows that the earlier
        // message was replaced, not added to.
        EXPECT_EQ(error,
                  "the font " + broken.generic_string() + " is not a TrueType font stb_truetype can read");
    }
}

}  // namespace
}  // namespace frontend
