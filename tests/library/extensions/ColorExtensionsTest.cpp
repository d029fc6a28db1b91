// HTML colour text and tinted log lines.

#include <gtest/gtest.h>

#include "engine/core/LogSink.h"
#include "library/extensions/ColorExtensions.h"
#include "library/extensions/DebugExtensions.h"

namespace {

// Runs colour text through the parser and colours through the hex writer, then checks the tag that
// a tinted log line gets from that hex text. The parser cases are a table of text and expected
// colour, walked by one loop.
struct ColorText {
    const char* text;
    // Empty means that the text must be refused.
    std::optional<ColorRGBA> color;
};

TEST(ColorExtensionsTest, ParsesHexAndNamesAndRefusesTheRest) {
    // In the short forms each digit is doubled, so the 8 in #F008 becomes 88 hex, which is 136.
    const ColorText cases[] = {
        {"#FF0000", ColorRGBA{1, 0, 0, 1}},
        {"#00ff00", ColorRGBA{0, 1, 0, 1}},
        {"#f00", ColorRGBA{1, 0, 0, 1}},
        {"#0000FF80", ColorRGBA{0, 0, 1, 128 / 255.0f}},
        {"#F008", ColorRGBA{1, 0, 0, 136 / 255.0f}},
        {"red", ColorRGBA{1, 0, 0, 1}},
        {"Teal", ColorRGBA{0, 128 / 255.0f, 128 / 255.0f, 1}},
        {"GREY", ColorRGBA{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
        {"orange", ColorRGBA{1, 165 / 255.0f, 0, 1}},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"#12345", std::nullopt},
        {"#GG0000", std::nullopt},
        {"#FF00001", std::nullopt},
        {"FF0000", std::nullopt},
        {"reddish", std::nullopt},
        {" red", std::nullopt},
    };
    for (const ColorText& c : cases) {
        // A colour that no case expects, so a refused text can be seen to leave the caller's value
        // as it was.
        ColorRGBA color{0.1f, 0.2f, 0.3f, 0.4f};
        bool parsed = ColorExtensions::TryGetColor(c.text, color);
        EXPECT_EQ(parsed, c.color.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(color, c.color.value_or(ColorRGBA{0.1f, 0.2f, 0.3f, 0.4f})) << '"' << c.text << '"';
    }
}

TEST(ColorExtensionsTest, HexTextRoundsAndClampsEachChannel) {
    // 0.5 * 255 = 127.5 rounds up to 128, which is 80 in hex. Alpha is not written.
    EXPECT_EQ(ColorExtensions::ToHexRGB({1, 0.5f, 0, 0.2f}), "FF8000");
    // 0.0019 * 255 is about 0.48 and rounds down to 00.
    EXPECT_EQ(ColorExtensions::ToHexRGB({2, -1, 0.0019f, 1}), "FF0000");
}

TEST(DebugExtensionsTest, LogWrapsTheMessageInAColourTag) {
    engine::LogCapture log;
    DebugExtensions::Log("truck left", {1, 0.5f, 0, 1});
    EXPECT_EQ(log.Infos(), std::vector<std::string>{"<color=#FF8000>truck left</color>"});
}

}  // namespace
