// Number texts of the debug overlays.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "library/text/NumberText.h"

namespace {

// Checks two ways of writing numbers as text. One gives the shortest text that reads back as the
// same float, the other a fixed count of decimals with halves rounded away from zero. Each table
// row is one input with its exact expected text, including spelled-out infinity and NaN.
struct ShortestCase {
    float value;
    const char* text;
};

class ShortestTest : public testing::TestWithParam<ShortestCase> {};

TEST_P(ShortestTest, IsTheShortestTextThatReadsBack) {
    // Starts with a character already in place, so a function that replaced the text instead of
    // appending would fail.
    std::string text = "=";
    NumberText::AppendShortest(text, GetParam().value);
    EXPECT_EQ(text, std::string("=") + GetParam().text);
}

constexpr float kInf = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(Values, ShortestTest,
                         testing::Values(ShortestCase{1.5f, "1.5"}, ShortestCase{-2, "-2"},
                                         ShortestCase{0.25f, "0.25"}, ShortestCase{0.1f, "0.1"},
                                         ShortestCase{1e-5f, "1e-05"}, ShortestCase{123456.79f, "123456.79"},
                                         ShortestCase{kInf, "Infinity"}, ShortestCase{-kInf, "-Infinity"},
                                         ShortestCase{std::numeric_limits<float>::quiet_NaN(), "NaN"}));

struct FixedCase {
    double value;
    int decimals;
    const char* text;
};

class FixedTest : public testing::TestWithParam<FixedCase> {};

TEST_P(FixedTest, RoundsHalvesAwayFromZero) {
    std::string text;
    NumberText::AppendFixed(text, GetParam().value, GetParam().decimals);
    EXPECT_EQ(text, GetParam().text);
}

// The halves 0.25 and 49.5 are exact in binary, so they test the rounding rule and not a
// representation error. -0.04 rounds to zero and must lose its sign. 1e20 is beyond any 64-bit
// integer, so its digits cannot come from a plain integer conversion.
INSTANTIATE_TEST_SUITE_P(Values, FixedTest,
                         testing::Values(FixedCase{0.25, 1, "0.3"}, FixedCase{-0.25, 1, "-0.3"},
                                         FixedCase{20, 1, "20.0"}, FixedCase{-0.04, 1, "0.0"},
                                         FixedCase{49.5, 0, "50"}, FixedCase{49.49, 0, "49"},
                                         FixedCase{1.0 / 3, 2, "0.33"},
                                         FixedCase{1e20, 1, "100000000000000000000.0"},
                                         FixedCase{kInf, 1, "Infinity"}));

}  // namespace
