// The order of a shuffled pass as the preferences keep it: one integer that names the pass's
// levels in order and ties the pass to the "Level" counter it began at.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "game/level/PassOrder.h"

namespace {

// A stored value is the pass's level numbers, one decimal digit each in playing order, followed by
// one digit for the tie. With a pass length of 3, 3122 reads as levels 3, 1, 2 and tie 2.
struct DecodeCase {
    const char* name;
    int stored;
    int passLength;
    std::optional<std::vector<int>> levels;  // none: not a pass of that length
};
void PrintTo(const DecodeCase& c, std::ostream* out) {
    *out << c.name;
}

class PassOrderDecode : public testing::TestWithParam<DecodeCase> {};

// The length is not part of the stored value, so the caller passes it to Decode and a mismatch is
// refused: 312 holds two levels and a tie, 31242 four levels and a tie, and neither is a pass of
// 3.
TEST_P(PassOrderDecode, ReadsOnlyAPassOfTheLevelsThereAre) {
    const DecodeCase& c = GetParam();
    const std::optional<PassOrder> pass = PassOrder::Decode(c.stored, c.passLength);
    // Fatal on purpose: past this line a decoded pass implies expected levels, so c.levels can be
    // dereferenced.
    ASSERT_EQ(pass.has_value(), c.levels.has_value());
    if (!pass) return;
    EXPECT_EQ(pass->Levels(), *c.levels);
    EXPECT_EQ(pass->Encode(), c.stored) << "written back as it was read";
}

// The tie may equal the pass length (8 in the eight-level case) but not exceed it (4 for three
// levels). Nine levels and a tie would need ten digits, and 9876543210 is more than an int holds.
INSTANTIATE_TEST_SUITE_P(
    Cases, PassOrderDecode,
    testing::Values(DecodeCase{"ThreeLevels", 3122, 3, std::vector<int>{3, 1, 2}},
                    DecodeCase{"OneLevel", 10, 1, std::vector<int>{1}},
                    DecodeCase{"EightLevels", 876543218, 8, std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1}},
                    DecodeCase{"Absent", 0, 3, std::nullopt}, DecodeCase{"Negative", -3122, 3, std::nullopt},
                    DecodeCase{"ALevelTwice", 3112, 3, std::nullopt},
                    DecodeCase{"ALevelThatIsNotThere", 3142, 3, std::nullopt},
                    DecodeCase{"ALevelShort", 312, 3, std::nullopt},
                    DecodeCase{"ALevelTooMany", 31242, 3, std::nullopt},
                    DecodeCase{"TheFirstLevelIsNeverInAPass", 3102, 3, std::nullopt},
                    DecodeCase{"ATieBeyondThePass", 3124, 3, std::nullopt},
                    DecodeCase{"APassTooLongToKeep", 987654321, 9, std::nullopt}),
    [](const testing::TestParamInfo<DecodeCase>& p) { return std::string(p.param.name); });

// A pass of three begun at counter 7 covers counters 7, 8 and 9 as positions 0, 1 and 2.
TEST(PassOrder, ThePositionFollowsTheCounterUntilThePassIsOver) {
    const PassOrder pass({2, 3, 1}, 7);
    EXPECT_EQ(pass.PositionAt(7), 0);
    EXPECT_EQ(pass.PositionAt(8), 1);
    EXPECT_EQ(pass.PositionAt(9), 2);
    EXPECT_EQ(pass.PositionAt(10), std::nullopt) << "the next pass is due";
    // Only the integer and the length go in, so the position found afterwards rests on the tie
    // digit alone, not on a remembered start of 7.
    const std::optional<PassOrder> stored = PassOrder::Decode(pass.Encode(), 3);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->PositionAt(9), 2) << "the same after a restart";
    // The pass begins at the largest int, where adding its length to its start would overflow.
    EXPECT_EQ(PassOrder({1, 2}, 2147483647).PositionAt(2147483647), 0) << "at the largest counter";
}

TEST(PassOrder, OnlyPassesUpToTheLongestThatFitsAreKept) {
    EXPECT_TRUE(PassOrder::Fits(PassOrder::MaxPassLength));
    EXPECT_FALSE(PassOrder::Fits(PassOrder::MaxPassLength + 1));
    EXPECT_FALSE(PassOrder::Fits(0));
}

}  // namespace
