// "data.json" as the loader meets it, and what the JSON saver refuses to write.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>

#include "engine/core/LogSink.h"
#include "library/data/JsonSaver.h"
#include "library/files/DataFileError.h"
#include "tests/library/ScratchFolder.h"
#include "tests/library/data/Progress.h"

namespace {

// Each test gets an empty folder, its own log capture and a JSON saver. The saver's false argument
// selects the path inside that folder rather than the editor's.
class JsonFileTest : public testing::Test {
protected:
    JsonFileTest() { Progress::initCalls = 0; }

    // Loads `text` as data.json; the failure's message, or "" when it loaded.
    std::string LoadFailure(const std::string& text) {
        // Replaces the file on each call, so one test can try many texts in turn. Exceptions other
        // than DataFileError pass through and fail the test.
        temp.Write("data.json", text);
        try {
            (void)saver.Load();
            return "";
        } catch (const DataFileError& e) {
            return e.what();
        }
    }

    ScratchFolder temp;
    engine::LogCapture log;
    JsonSaver<Progress> saver{temp.Path(), false};
};

// Pins the exact text. Floats keep a decimal point even when whole (0.0) and ints have none, and
// 0.1f is written as 0.1 rather than with the digits of its double value. The ease curve is
// written by name, and empty lists are kept as [].
TEST_F(JsonFileTest, FileIsOneCompactObjectInDeclarationOrder) {
    Progress p;
    p.level = 3;
    p.name = "Ann";
    p.offset = {0.1f, 2};
    saver.Save(&p);
    EXPECT_EQ(
        temp.Read("data.json"),
        R"({"level":3,"tutorialDone":false,"speed":0.0,"name":"Ann","offset":{"x":0.1,"y":2.0},)"
        R"("cell":{"x":0,"y":0},"position":{"x":0.0,"y":0.0,"z":0.0},"facing":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},)"
        R"("tint":{"r":1.0,"g":1.0,"b":1.0,"a":1.0},"ease":"Unset","mood":0,"palette":[],"visited":[]})");
}

TEST_F(JsonFileTest, SaveReplacesALongerFile) {
    temp.Write("data.json", std::string(5000, ' '));
    Progress p;
    saver.Save(&p);
    // The compact form has no spaces and neither do the default values, so a space could only be
    // left over from the 5000 written before.
    EXPECT_EQ(temp.Read("data.json").find(' '), std::string::npos);
}

TEST_F(JsonFileTest, InvalidTextFailsWithTheParsersMessage) {
    std::string message = LoadFailure("{\"level\": 3,");
    std::string path = (temp / "data.json").string();
    // The text is 12 characters long and ends after the comma, so the parser reports the end of
    // input at column 13.
    EXPECT_EQ(message.rfind(path + ": [json.exception.parse_error.101] parse error at line 1, column 13", 0),
              0u)
        << message;
    EXPECT_TRUE(log.HasError("Deserialization failed due to: " + message));
}

// The file spells floats in their shortest form; the largest ones, a hair above the float range
// as decimals, still read back.
TEST_F(JsonFileTest, TheLargestFloatsReadBack) {
    Progress p;
    p.speed = FLT_MAX;
    // Covers the negative end of the range and the smallest normal float next to the largest one
    // above.
    p.position = {-FLT_MAX, FLT_MIN, 0};
    saver.Save(&p);
    EXPECT_EQ(saver.Load(), p);
}

// The same rule as in the binary file: an unknown name is passed over, absent fields keep their
// defaults, and Init is not called.
TEST_F(JsonFileTest, MissingFieldsKeepTheFreshRecordsValues) {
    temp.Write("data.json", R"({"level":4,"retired":true})");
    Progress expected;
    expected.level = 4;
    EXPECT_EQ(saver.Load(), expected);
    EXPECT_EQ(Progress::initCalls, 0);
}

// A text that must be refused, and a part of the message that tells why.
struct BadText {
    const char* name;
    const char* text;
    const char* says;
};
void PrintTo(const BadText& b, std::ostream* os) {
    *os << b.name;
}

class BadJson : public JsonFileTest, public testing::WithParamInterface<BadText> {};

TEST_P(BadJson, IsRefusedNamingTheFieldAndTheFile) {
    std::string message = LoadFailure(GetParam().text);
    EXPECT_EQ(message.rfind((temp / "data.json").string() + ": ", 0), 0u) << message;
    EXPECT_NE(message.find(GetParam().says), std::string::npos) << message;
    EXPECT_TRUE(log.HasError("Deserialization failed due to: "));
    // A refused file keeps its text, so nothing the user had is lost by trying to load it.
    EXPECT_EQ(temp.Read("data.json"), GetParam().text);
}

// The cases go from the parser to the root and on to single fields. Numbers are never rounded or
// clipped to fit: 1.5 is no int, and 99999999999 is past the int limit of 2147483647. The two
// large floats fail in different places: 1e300 fits a double, so it parses and is refused as a
// float, while 42e666 overflows a double and is refused by the parser itself. Types aren't
// converted either, so 1 does not pass for true.
INSTANTIATE_TEST_SUITE_P(
    Texts, BadJson,
    testing::Values(
        BadText{"Empty", "", "parse error"},
        BadText{"NotAnObject", "[1,2]", "holds array, not a JSON object"},
        BadText{"IntAsText", R"({"level":"three"})", "field \"level\" expects a whole number, found string"},
        BadText{"IntWithFraction", R"({"level":1.5})",
                "field \"level\" expects a whole number, found number"},
        BadText{"IntTooLarge", R"({"level":99999999999})", "field \"level\" holds a whole number beyond"},
        BadText{"FloatAsText", R"({"speed":"fast"})", "field \"speed\" expects a number, found string"},
        BadText{"FloatTooLarge", R"({"speed":1e300})", "field \"speed\" holds a number beyond the range"},
        BadText{"NumberBeyondEveryRange", R"({"speed":42e666})", "number overflow parsing '42e666'"},
        BadText{"BoolAsNumber", R"({"tutorialDone":1})", "field \"tutorialDone\" expects true or false"},
        BadText{"VectorAsArray", R"({"offset":[1,2]})",
                "field \"offset\" expects an object with the numbers x y"},
        BadText{"VectorMissingY", R"({"offset":{"x":1}})",
                "field \"offset\" expects an object with the numbers x y"},
        BadText{"CellWithFraction", R"({"cell":{"x":1,"y":0.5}})", "field \"cell\" expects a whole number"},
        BadText{"UnknownEase", R"({"ease":"Wobbly"})",
                "field \"ease\" holds \"Wobbly\", which is no ease curve"},
        BadText{"PaletteAsObject", R"({"palette":{"r":1}})", "field \"palette\" expects a list of colours"},
        BadText{"ListOfNumbers", R"({"visited":[1]})", "field \"visited\" expects text, found number"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(JsonFileTest, DeepNestingAndRandomTextAreRefused) {
    // Properly closed but 100000 levels deep. The load has to end with a message instead of using
    // up the stack, and an array would be refused as the root anyway.
    EXPECT_NE(LoadFailure(std::string(100000, '[') + std::string(100000, ']')), "");
    std::mt19937 random(11);
    // Mostly characters that JSON itself uses, so the random texts get further into the parser
    // than arbitrary bytes would. The last one, 0xff, never occurs in valid UTF-8.
    const std::string alphabet = "{}[]\":,0123456789.eE-+ truefalsnul\\x\xff";
    for (int round = 0; round < 2000; ++round) {
        std::string text = "{";
        std::size_t size = random() % 40;
        for (std::size_t i = 0; i < size; ++i) text.push_back(alphabet[random() % alphabet.size()]);
        (void)LoadFailure(text);  // loads or is refused; either way nothing else happens
    }
}

TEST_F(JsonFileTest, AFolderInThePlaceOfTheFileCannotBeRead) {
    std::filesystem::create_directory(temp / "data.json");
    EXPECT_THROW((void)saver.Load(), DataFileError);
    std::string path = (temp / "data.json").string();
    EXPECT_TRUE(
        log.HasError("Couldn't read data from " + path + " due to: " + path + ": is a folder, not a file"));
}

TEST_F(JsonFileTest, AnUnwritableFileIsLoggedAsAFailedSave) {
    // A second saver on a folder that doesn't exist. The record itself can be written as JSON, so
    // the failure belongs to the file and is logged as a failed save, not as a failed
    // serialisation.
    JsonSaver<Progress> elsewhere{temp / "gone", false};
    Progress p;
    EXPECT_THROW(elsewhere.Save(&p), DataFileError);
    EXPECT_TRUE(log.HasError("File save failed due to: " + (temp / "gone" / "data.json").string()));
}

struct Unwritable {
    const char* name;
    // Puts one value that JSON can't hold into an otherwise default record, so the refusal can
    // have no other cause.
    std::function<void(Progress&)> spoil;
    const char* says;
};
void PrintTo(const Unwritable& u, std::ostream* os) {
    *os << u.name;
}

class UnwritableValue : public JsonFileTest, public testing::WithParamInterface<Unwritable> {};

TEST_P(UnwritableValue, IsRefusedBeforeTheFileIsTouched) {
    // An older file is in place first. It must survive the failed save, which means the whole text
    // has to be built before the file is opened for writing.
    temp.Write("data.json", "{}");
    Progress p;
    GetParam().spoil(p);
    EXPECT_THROW(saver.Save(&p), DataFileError);
    EXPECT_TRUE(log.HasError(std::string("Serialization failed due to: ") + (temp / "data.json").string() +
                             ": " + GetParam().says));
    EXPECT_EQ(temp.Read("data.json"), "{}");
}

// JSON has no notation for NaN or infinity, and its text must be UTF-8. The ease curve is stored
// by name, and a value without a name can't be written.
INSTANTIATE_TEST_SUITE_P(Values, UnwritableValue,
                         testing::Values(Unwritable{"NaN", [](Progress& p) { p.speed = std::nanf(""); },
                                                    "field \"speed\" holds nan, which JSON cannot carry"},
                                         Unwritable{"Infinity", [](Progress& p) { p.position.y = INFINITY; },
                                                    "field \"position\" holds inf"},
                                         Unwritable{"NotUtf8", [](Progress& p) { p.name = "\xff\xfe"; },
                                                    "field \"name\" is not UTF-8 text"},
                                         Unwritable{"NotUtf8InAList",
                                                    [](Progress& p) {
                                                        // The first entry is valid, so the check has to go
                                                        // on to the second, where a lead byte stands without
                                                        // the byte that must follow it.
                                                        p.visited = {"ok", "\xc3"};
                                                    },
                                                    "field \"visited\" is not UTF-8"},
                                         Unwritable{"UnknownEase",
                                                    [](Progress& p) { p.ease = static_cast<EaseCurve>(200); },
                                                    "field \"ease\" holds no known ease curve"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
