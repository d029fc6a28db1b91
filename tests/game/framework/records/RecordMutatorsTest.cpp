// The arithmetic of the upgrade mutators on records authored field by field.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/LogSink.h"
#include "game/framework/records/SAIMovementSettings.h"
#include "game/framework/records/SAIStackSettings.h"
#include "game/framework/records/SPackageMachineSettings.h"
#include "game/framework/records/SPlayerMovementSettings.h"
#include "game/framework/records/SPlayerStackSettings.h"
#include "game/framework/records/STruckSettings.h"
#include "tests/support/FieldLister.h"

namespace {

// Runs each upgrade mutator on a fresh record and checks the value it leaves behind. Most tests
// are driven by a case struct that holds the starting values, the amount and the expected result.
// Author writes the starting values by the field names content uses, then the mutator is called,
// then the record's getter is read. The order matters, because the mutators work on what the
// record holds at the time of the call.
struct PlayerSpeedCase {
    float authored;
    float increase;
    float expected;
};
// This suite has no name generator, so its tests are numbered and this text is what tells a
// failing case apart.
void PrintTo(const PlayerSpeedCase& c, std::ostream* os) {
    *os << "MoveSpeed " << c.authored << " + " << c.increase;
}

class PlayerSpeedTest : public testing::TestWithParam<PlayerSpeedCase> {};

TEST_P(PlayerSpeedTest, RaisesUpToTheCap) {
    SPlayerMovementSettings record;
    Author(record, "MoveSpeed", GetParam().authored);
    record.IncreasePlayerSpeed(GetParam().increase);
    // Compared with a tolerance of a few units in the last place, since a sum such as 1.4f + 0.3f
    // need not equal 1.7f bit for bit.
    EXPECT_FLOAT_EQ(record.MoveSpeed(), GetParam().expected);
}

// The cap of 1.7 applies to the result, not just to the increase: an authored 2.5 comes down to
// 1.7 even when 0 is added.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerSpeedTest,
                         testing::Values(PlayerSpeedCase{1.5f, 0.3f, 1.7f},  // would be 1.8
                                         PlayerSpeedCase{1.2f, 0.3f, 1.5f},
                                         PlayerSpeedCase{1.4f, 0.3f, 1.7f},  // lands on the cap
                                         PlayerSpeedCase{2.5f, 0.3f, 1.7f},  // authored above the cap
                                         PlayerSpeedCase{2.5f, 0.0f, 1.7f}));

// Unlike the speed cap, the ceiling here is a field of the record itself, so each case authors its
// own.
struct StackLimitCase {
    int authored;
    int ceiling;  // MaxStackLimit; 0 sets none
    int increase;
    int expected;
};
void PrintTo(const StackLimitCase& c, std::ostream* os) {
    *os << "StackLimit " << c.authored << " + " << c.increase << " under " << c.ceiling;
}

class PlayerStackLimitTest : public testing::TestWithParam<StackLimitCase> {};

TEST_P(PlayerStackLimitTest, RaisesUpToTheCeiling) {
    SPlayerStackSettings record;
    Author(record, "StackLimit", GetParam().authored);
    // Has to be set before the increase, which reads the ceiling from the record.
    Author(record, "MaxStackLimit", GetParam().ceiling);
    record.IncreaseStackLimit(GetParam().increase);
    EXPECT_EQ(record.StackLimit(), GetParam().expected);
}

// With a ceiling of 16, 14 + 5 = 19 is held at 16, and an authored 20 drops to 16 even with
// nothing added. A ceiling of 0 lets 10 + 5 = 15 through. In the last case 5 + 2147483647 does not
// fit in an int, so the result has to stop at the largest int instead of wrapping to a negative
// limit.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerStackLimitTest,
                         testing::Values(StackLimitCase{10, 0, 5, 15},  // no ceiling
                                         StackLimitCase{10, 16, 5, 15},
                                         StackLimitCase{14, 16, 5, 16},  // would be 19
                                         StackLimitCase{16, 16, 3, 16},  // at the ceiling already
                                         StackLimitCase{20, 16, 0, 16},  // authored above it
                                         StackLimitCase{5, 0, 2147483647, 2147483647}));  // saturates

// A stored record keeps the ceiling it was saved with; the authored one is the one that counts.
TEST(PlayerStackLimitTest, TheAuthoredCeilingHoldsAStoredLimit) {
    struct Case {
        int storedLimit;
        int storedCeiling;
        int authoredCeiling;
        int expectedLimit;
        bool broughtDown;
    };
    // In the first two cases 26 comes down to 16 whether the stored ceiling was 0 or 30. 12 is
    // already under 16 and stays. In the last, an authored 0 removes the stored ceiling of 16, so
    // 26 stands.
    for (const Case& c : {Case{26, 0, 16, 16, true}, Case{26, 30, 16, 16, true}, Case{12, 0, 16, 12, false},
                          Case{26, 16, 0, 26, false}}) {
        SCOPED_TRACE(c.storedLimit);
        SPlayerStackSettings stored;
        Author(stored, "StackLimit", c.storedLimit);
        Author(stored, "MaxStackLimit", c.storedCeiling);
        SPlayerStackSettings authored;
        Author(authored, "MaxStackLimit", c.authoredCeiling);
        // True means the limit itself was lowered. A change of ceiling alone returns false: the
        // third case goes from 0 to 16 and the fourth from 16 to 0, with the limit untouched.
        EXPECT_EQ(stored.TakeCeilingOf(authored), c.broughtDown);
        EXPECT_EQ(stored.StackLimit(), c.expectedLimit);
        // The authored ceiling replaces the stored one even where the limit stays as it was.
        EXPECT_EQ(stored.MaxStackLimit(), c.authoredCeiling);
    }
}

// The unbounded mutators: each adds its amount to the one field it owns, with no cap.
struct AddCase {
    // Used as the test's name too, so it has to be unique and a valid identifier.
    std::string mutator;
    // Authors a record, applies the mutator and reads the field back. Wrapping the three steps
    // lets records of different classes share one test; int fields are cast to float, which is
    // exact for values this small.
    std::function<float()> authorApplyRead;
    float expected;
};
void PrintTo(const AddCase& c, std::ostream* os) {
    *os << c.mutator;
}

class AddingMutatorTest : public testing::TestWithParam<AddCase> {};

TEST_P(AddingMutatorTest, AddsWithoutBound) {
    EXPECT_FLOAT_EQ(GetParam().authorApplyRead(), GetParam().expected);
}

// The sums are 3.5 + 2 = 5.5, 2 + 1 = 3 and 12 + 4 = 16.
INSTANTIATE_TEST_SUITE_P(Cases, AddingMutatorTest,
                         testing::Values(AddCase{"UpdateAISpeed",
                                                 [] {
                                                     SAIMovementSettings record;
                                                     Author(record, "MoveSpeed", 3.5f);
                                                     record.UpdateAISpeed(2.0f);  // no player-style cap
                                                     return record.MoveSpeed();
                                                 },
                                                 5.5f},
                                         AddCase{"UpdateAIStack",
                                                 [] {
                                                     SAIStackSettings record;
                                                     Author(record, "StackLimit", 2);
                                                     record.UpdateAIStack(1);
                                                     return static_cast<float>(record.StackLimit());
                                                 },
                                                 3},
                                         AddCase{"IncreaseItemCount",
                                                 [] {
                                                     STruckSettings record;
                                                     Author(record, "ItemCount", 12);
                                                     record.IncreaseItemCount(4);
                                                     return static_cast<float>(record.ItemCount());
                                                 },
                                                 16}),
                         [](const testing::TestParamInfo<AddCase>& param) { return param.param.mutator; });

struct MachineCase {
    std::string name;
    float divisor;
    float rollIncrease;
    float expectedRoll;
    float expectedDuration;
    std::string expectedError;  // empty: none
};
void PrintTo(const MachineCase& c, std::ostream* os) {
    *os << c.name;
}

class MachineSpeedTest : public testing::TestWithParam<MachineCase> {};

// The two changes are independent: a refused divisor leaves MoveDuration at 0.8, yet the roll
// speed still rises from 1 to 1.5.
TEST_P(MachineSpeedTest, DividesTheDurationAndAddsTheRollSpeed) {
    const MachineCase& c = GetParam();
    SPackageMachineSettings record;
    // The error text quotes this name, so the expected messages below have to match it.
    record.SetName("settings/PackageMachine");
    Author(record, "RollSpeed", 1.0f);
    Author(record, "MoveDuration", 0.8f);
    // Made before the call, so that an error logged by the mutator is captured.
    engine::LogCapture log;

    record.IncreaseMoveSpeed(c.divisor, c.rollIncrease);

    EXPECT_FLOAT_EQ(record.RollSpeed(), c.expectedRoll);
    EXPECT_FLOAT_EQ(record.MoveDuration(), c.expectedDuration);
    // The whole list is compared, so a case without an expected error fails if one is logged, and
    // a refused divisor has to log exactly one.
    std::vector<std::string> expectedErrors;
    if (!c.expectedError.empty()) expectedErrors.push_back(c.expectedError);
    EXPECT_EQ(log.Errors(), expectedErrors);
}

// The duration is divided, so a larger divisor shortens it: 0.8 / 2 = 0.4, while 0.8 / 0.5 = 1.6.
// Dividing by -2 would give a negative duration of -0.4, and 0 has no finite quotient, so both are
// refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, MachineSpeedTest,
    testing::Values(
        MachineCase{"Halves", 2.0f, 0.5f, 1.5f, 0.4f, ""},
        MachineCase{"OneKeepsDuration", 1.0f, 0.5f, 1.5f, 0.8f, ""},
        MachineCase{"BelowOneLengthens", 0.5f, 0.0f, 1.0f, 1.6f, ""},
        MachineCase{
            "ZeroDivisorIsRefused", 0.0f, 0.5f, 1.5f, 0.8f,
            "SPackageMachineSettings \"settings/PackageMachine\": IncreaseMoveSpeed divisor 0 is not positive; MoveDuration stays 0.8"},
        MachineCase{
            "NegativeDivisorIsRefused", -2.0f, 0.5f, 1.5f, 0.8f,
            "SPackageMachineSettings \"settings/PackageMachine\": IncreaseMoveSpeed divisor -2 is not positive; MoveDuration stays 0.8"}),
    [](const testing::TestParamInfo<MachineCase>& param) { return param.param.name; });

}  // namespace
