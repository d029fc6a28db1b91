// Plain field values through the one JSON codec of content and the save store: what comes
// back, how each shape is spelled, and what a bad value is told.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/json/ValueJson.h"
#include "tests/support/EveryValueKind.h"

namespace {
using nlohmann::json;

// Every plain kind, the number lists included.
struct EveryField : EveryValueKind {
    std::vector<int> indices;
    std::vector<float> lengths;

    // Writing and reading both go through this one visit, so the names used to store a field are
    // the names used to find it again.
    void Fields(FieldVisitor& v) {
        ValueFields(v);
        v.Field("indices", indices);
        v.Field("lengths", lengths);
    }
    // Must cover the same fields as Fields(), or a field would make the round trip without being
    // compared. The two lists are tied by reference, so the record has to outlive the tuple.
    auto Values() const { return std::tuple_cat(Tie(), std::tie(indices, lengths)); }
};

// Hands each plain value to `each`; records hold no references here.
class EachValue final : public FieldVisitor {
public:
    explicit EachValue(std::function<void(std::string_view, FieldValue)> each) : _each(std::move(each)) {}
    void Value(std::string_view name, FieldValue value) override { _each(name, value); }
    // A reference reaching this visitor fails the test under the field's name, but the visit goes
    // on, since ADD_FAILURE does not stop it.
    void Asset(std::string_view name, const Object*&, FieldType) override { ADD_FAILURE() << name; }
    void AssetList(std::string_view name, ListSlot<const Object*>, FieldType) override {
        ADD_FAILURE() << name;
    }
    void Reference(std::string_view name, ObjectId&, FieldType) override { ADD_FAILURE() << name; }
    void ReferenceList(std::string_view name, ListSlot<ObjectId>, FieldType) override {
        ADD_FAILURE() << name;
    }

private:
    std::function<void(std::string_view, FieldValue)> _each;
};

// Gives "place: message", or the message alone when the whole value is at fault: a fraction at
// index 1 of a list starts with "/1: ", a lone fraction has no prefix.
std::vector<std::string> Texts(const engine::JsonValueProblems& problems) {
    std::vector<std::string> texts;
    for (const engine::JsonValueProblem& p : problems)
        texts.push_back((p.at.empty() ? "" : p.at.to_string() + ": ") + p.what);
    return texts;
}

class EverySpelling : public testing::TestWithParam<engine::FloatSpelling> {};

TEST_P(EverySpelling, EveryKindComesBackAsItWasWritten) {
    EveryField written;
    // Assigned through the base, so only the inherited fields are filled; the two lists follow by
    // hand.
    static_cast<EveryValueKind&>(written) = EveryValueKind::Sample();
    // Both ends of the int range. The lowest is written as a subtraction because 2147483648 does
    // not fit an int, and the minus sign would only apply after it.
    written.indices = {0, -2147483647 - 1, 2147483647};
    // A signed zero, the smallest positive float and a value with no exact binary form: each loses
    // its sign or bits if spelled carelessly.
    written.lengths = {-0.0f, std::numeric_limits<float>::denorm_min(), 0.1f};

    json document = json::object();
    EachValue write([&](std::string_view name, FieldValue value) {
        // Indexing the document creates the member under the field's name, and WriteJson fills it
        // in place.
        EXPECT_EQ(Texts(engine::WriteJson(value, GetParam(), document[std::string(name)])),
                  std::vector<std::string>{})
            << name;
    });
    written.Fields(write);

    // Goes through text rather than reusing the document in memory, so the digits as printed are
    // what gets read.
    const json parsed = json::parse(document.dump());
    EveryField read;
    EachValue readBack([&](std::string_view name, FieldValue value) {
        // at() throws for a missing name, so a field that was never written cannot pass unnoticed.
        EXPECT_EQ(Texts(engine::ReadJson(parsed.at(std::string(name)), value)), std::vector<std::string>{})
            << name;
    });
    read.Fields(readBack);
    EXPECT_EQ(read.Values(), written.Values());
    // Negative zero compares equal to zero, so the comparison above would miss a lost sign.
    EXPECT_TRUE(std::signbit(read.offset.x));
    EXPECT_TRUE(std::signbit(read.lengths[0]));
}

INSTANTIATE_TEST_SUITE_P(Floats, EverySpelling,
                         testing::Values(engine::FloatSpelling::Shortest, engine::FloatSpelling::Widened),
                         [](const testing::TestParamInfo<engine::FloatSpelling>& param) {
                             return param.param == engine::FloatSpelling::Shortest ? "Shortest" : "Widened";
                         });

TEST(ValueJson, EachShapeIsAnArrayOfItsPartsInOrder) {
    struct Case {
        FieldValue value;
        const char* text;
    };
    Vec2 v2{0.1f, 2};
    Vec2Int cell{-1, 3};
    Vec3 v3{0, 16, -12};
    Quat q{0, 0.6f, 0, 0.8f};
    ColorRGBA tint{1, 0.5f, 0, 0.25f};
    EaseCurve ease = EaseCurve::OutBack;
    std::vector<ColorRGBA> palette{{1, 0, 0, 1}, {0, 0, 1, 0.5f}};
    std::vector<std::string> visited{"dock", ""};
    // The rows take the addresses of the locals above, so those are named variables that live as
    // long as the table.
    const Case cases[] = {
        {&v2, "[0.1,2]"},
        {&cell, "[-1,3]"},
        {&v3, "[0,16,-12]"},
        {&q, "[0,0.6,0,0.8]"},
        {&tint, "[1,0.5,0,0.25]"},
        {&ease, "\"OutBack\""},
        {&palette, "[[1,0,0,1],[0,0,1,0.5]]"},
        {&visited, "[\"dock\",\"\"]"},
    };
    for (const Case& c : cases) {
        json out;
        EXPECT_TRUE(engine::WriteJson(c.value, engine::FloatSpelling::Shortest, out).empty()) << c.text;
        // Comparing text checks order and number spelling together: {0, 16, -12} must give
        // [0,16,-12], with no fraction added to whole numbers.
        EXPECT_EQ(out.dump(), c.text);
    }
}

// Reads `text` as a T into a default T, and tells whether the target was left alone.
struct ReadOutcome {
    std::vector<std::string> problems;
    bool untouched;
};
// Wraps a typed read in a function with one signature for all types, so a table row can hold
// &ReadAs<int> beside &ReadAs<Vec2>. The target starts as T{}, and comparing it with another T{}
// afterwards shows whether it changed.
template <class T>
ReadOutcome ReadAs(const json& in) {
    T out{};
    const engine::JsonValueProblems problems = engine::ReadJson(in, out);
    return {Texts(problems), out == T{}};
}

struct BadValueCase {
    const char* name;
    const char* text;
    ReadOutcome (*read)(const json&);
    std::vector<std::string> problems;
};
void PrintTo(const BadValueCase& c, std::ostream* os) {
    *os << c.name;
}

// The range is that of a 32-bit int, so 2147483648, one past the top, is refused.
const char* const kWhole = "expected a whole number from -2147483648 to 2147483647";

// Lists name each bad element and read on past it: [1, 1.5, "x", 4] reports /1 and /2. A fixed
// shape such as [1, 2.5] read as a Vec2Int gives one message for the whole value, without a place.
// 1e39 is a valid JSON number but lies above the largest float, about 3.4e38.
const BadValueCase kBadValues[] = {
    {"BoolFromANumber", "1", &ReadAs<bool>, {"expected true or false"}},
    {"IntFromAFraction", "1.5", &ReadAs<int>, {kWhole}},
    {"IntBeyond32Bits", "2147483648", &ReadAs<int>, {kWhole}},
    {"FloatBeyondItsRange", "1e39", &ReadAs<float>, {"expected a number within float range"}},
    {"StringFromNull", "null", &ReadAs<std::string>, {"expected a string"}},
    {"UnknownEase",
     "\"OutBackk\"",
     &ReadAs<EaseCurve>,
     {"expected the name of an ease, such as \"Linear\" or \"OutBack\""}},
    {"Vec2OfThree", "[1, 2, 3]", &ReadAs<Vec2>, {"expected an array of 2 numbers"}},
    {"Vec2IntWithAFraction", "[1, 2.5]", &ReadAs<Vec2Int>, {"expected an array of 2 whole numbers"}},
    {"Vec3TooShort", "[1, 2]", &ReadAs<Vec3>, {"expected an array of 3 numbers"}},
    {"QuaternionOfFive",
     "[0, 0, 0, 1, 0]",
     &ReadAs<Quat>,
     {"expected a rotation: an array of 3 angles in degrees, or a quaternion [x, y, z, w]"}},
    {"QuaternionOfZeroLength", "[0, 0, 0, 0]", &ReadAs<Quat>, {"expected a quaternion of non-zero length"}},
    {"ColourWithAName",
     "[\"red\", 0, 0, 1]",
     &ReadAs<ColorRGBA>,
     {"expected a colour: an array of 4 numbers [r, g, b, a]"}},
    {"IntListWithTwoBadElements",
     "[1, 1.5, \"x\", 4]",
     &ReadAs<std::vector<int>>,
     {std::string("/1: ") + kWhole, std::string("/2: ") + kWhole}},
    {"FloatListOfAnObject", "{}", &ReadAs<std::vector<float>>, {"expected an array of numbers"}},
    {"ColourListWithAShortColour",
     "[[1, 0, 0, 1], [1, 0, 0]]",
     &ReadAs<std::vector<ColorRGBA>>,
     {"/1: expected a colour: an array of 4 numbers [r, g, b, a]"}},
    {"StringListOfAString", "\"dock\"", &ReadAs<std::vector<std::string>>, {"expected an array of strings"}},
};

class BadValue : public testing::TestWithParam<BadValueCase> {};

TEST_P(BadValue, NamesEachPlaceAndWhatWasExpectedAndLeavesTheTargetAlone) {
    // The text is parsed first, so a row must be valid JSON; it is the value that gets refused.
    const ReadOutcome outcome = GetParam().read(json::parse(GetParam().text));
    EXPECT_EQ(outcome.problems, GetParam().problems);
    // Holds for partly good lists too: the 1 and the 4 around two bad elements must not be stored.
    EXPECT_TRUE(outcome.untouched);
}

INSTANTIATE_TEST_SUITE_P(Table, BadValue, testing::ValuesIn(kBadValues),
                         [](const testing::TestParamInfo<BadValueCase>& param) { return param.param.name; });

TEST(ValueJson, AQuaternionWithinRoundingOfUnitLengthIsKeptAndAnyOtherNormalised) {
    struct Case {
        const char* text;
        Quat expected;
    };
    // [0, 3, 0, 4] has length 5, the root of 9 + 16, and so becomes 0, 0.6, 0, 0.8. Three numbers
    // are read as angles in degrees instead.
    const Case cases[] = {
        // Quat::Euler({0, 5, 10}) as a writer spells it: normalising it again would move bits.
        {"[0.0038016804, 0.0434534065, 0.0870727897, 0.995246589]",
         {0.0038016804f, 0.0434534065f, 0.0870727897f, 0.995246589f}},
        {"[0, 0, 0, 2]", {0, 0, 0, 1}},
        {"[0, 3, 0, 4]", {0, 0.6f, 0, 0.8f}},
        {"[0, 90, 0]", Quat::Euler({0, 90, 0})},
    };
    for (const Case& c : cases) {
        Quat read{};
        EXPECT_TRUE(engine::ReadJson(json::parse(c.text), read).empty()) << c.text;
        EXPECT_EQ(read, c.expected) << c.text;
    }
}

TEST(ValueJson, AValueJsonCannotSpellIsRefusedWithItsPlace) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        FieldValue value;
        std::vector<std::string> problems;
    };
    float notANumber = nan;
    Vec3 beyond{0, inf, 0};
    std::vector<float> lengths{1, -inf};
    std::vector<ColorRGBA> palette{{1, 0, 0, 1}, {1, nan, 0, 1}};
    // A number outside the named curves, which the cast lets through and the writer has no name to
    // give.
    auto noEase = static_cast<EaseCurve>(99);
    Quat zero{0, 0, 0, 0};
    Quat partlyNan{nan, 0, 0, 1};
    // Places are paths inside the value: the NaN in the second part of the second colour is at
    // /1/1, while a lone float has no place. A quaternion holding NaN is reported by its part, not
    // by its length.
    const Case cases[] = {
        {"NaN", &notANumber, {"is not a finite number"}},
        {"InfinityInAVector", &beyond, {"/1: is not a finite number"}},
        {"InfinityInAList", &lengths, {"/1: is not a finite number"}},
        {"NaNInAListedColour", &palette, {"/1/1: is not a finite number"}},
        {"EaseBeyondTheNamedOnes", &noEase, {"is no ease curve"}},
        {"QuaternionOfZeroLength", &zero, {"is a quaternion of zero length, no rotation"}},
        {"QuaternionWithNaN", &partlyNan, {"/0: is not a finite number"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Refusal must not depend on the spelling asked for.
        for (engine::FloatSpelling spelling :
             {engine::FloatSpelling::Shortest, engine::FloatSpelling::Widened}) {
            // Starts as a string that none of the rows would write, so a partial result shows up:
            // in {1, -inf} the 1 can be written, yet the output must stay as it was.
            json out = "untouched";
            EXPECT_EQ(Texts(engine::WriteJson(c.value, spelling, out)), c.problems);
            EXPECT_EQ(out, "untouched");
        }
    }
}

}  // namespace
