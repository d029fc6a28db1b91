// The two spellings of a float: each dumps as shown and parses back to the very same float.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "engine/json/FloatJson.h"
#include "platform/FieldValueJson.h"

namespace {

// Runs a table of floats through SpellFloat in both spellings, compares the dumped text, and reads
// that text back with FieldValueJson::Read. Shortest uses just enough digits to single out the
// float, while widened shows the same value as a double: 0.1f gives 0.1 and 0.10000000149011612.
struct SpellingCase {
    const char* name;
    float value;
    std::string shortest;
    std::string widened;
};
// GoogleTest finds this by argument type and prints the row's name instead of its bytes.
void PrintTo(const SpellingCase& c, std::ostream* os) {
    *os << c.name;
}

// Floats near 123456789 lie 8 apart, so that literal is stored as 123456792 and both of its
// spellings show the stored value.
const SpellingCase kCases[] = {
    {"Tenth", 0.1f, "0.1", "0.10000000149011612"},
    {"Whole", 16.0f, "16", "16.0"},
    {"NegativeWhole", -12.0f, "-12", "-12.0"},
    {"Zero", 0.0f, "0", "0.0"},
    {"NegativeZero", -0.0f, "-0.0", "-0.0"},
    {"Half", -2.5f, "-2.5", "-2.5"},
    {"LargestFloat", std::numeric_limits<float>::max(), "3.4028235e+38", "3.4028234663852886e+38"},
    {"SmallestFloat", std::numeric_limits<float>::denorm_min(), "1e-45", "1.401298464324817e-45"},
    {"Tiny", 1e-7f, "1e-07", "1.0000000116860974e-07"},
    {"WholeBeyondItsDigits", 123456789.0f, "123456792", "123456792.0"},
    {"WholeInScientific", 1e30f, "1e+30", "1.0000000150474662e+30"},
};

class FloatSpellingTest : public testing::TestWithParam<SpellingCase> {};

TEST_P(FloatSpellingTest, DumpsAsShownAndReadsBackAsTheSameFloat) {
    const SpellingCase& c = GetParam();
    for (auto [spelling, text] : {std::pair{engine::FloatSpelling::Shortest, c.shortest},
                                  std::pair{engine::FloatSpelling::Widened, c.widened}}) {
        SCOPED_TRACE(text);
        const nlohmann::json spelled = engine::SpellFloat(c.value, spelling);
        EXPECT_EQ(spelled.dump(), text);
        // No row holds 1, so a read that leaves the target alone cannot pass.
        float back = 1;
        ASSERT_TRUE(FieldValueJson::Read(nlohmann::json::parse(text), back));
        // Bits are compared because -0.0f == 0.0f would hide a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(c.value));
    }
}

INSTANTIATE_TEST_SUITE_P(Floats, FloatSpellingTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SpellingCase>& param) { return param.param.name; });

}  // namespace
