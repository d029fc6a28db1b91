// "data.bin" as the loader meets it: every broken file is refused with a message that names
// the file and what is wrong, and is left as it was.

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "engine/core/LogSink.h"
#include "library/data/BinaryFormat.h"
#include "library/data/BinaryRecordWriter.h"
#include "library/data/BinarySaver.h"
#include "library/files/DataFileError.h"
#include "tests/library/ScratchFolder.h"
#include "tests/library/data/Progress.h"

namespace {

using BinaryFormat::Tag;

// Builds one field by hand so that tests can store what the writer would not: a two-byte name
// length, the name, a tag byte, a four-byte value length, then the value. "level" holding an int
// takes 2 + 5 + 1 + 4 + 4 = 16 bytes.
std::string StoredField(std::string_view name, Tag tag, std::string_view value) {
    std::string out;
    BinaryFormat::PutU16(out, static_cast<std::uint16_t>(name.size()));
    out += name;
    out.push_back(static_cast<char>(tag));
    BinaryFormat::PutU32(out, static_cast<std::uint32_t>(value.size()));
    out += value;
    return out;
}

// Serves both as the bytes of an int value and as the counts and lengths inside list values.
std::string U32(std::uint32_t v) {
    std::string out;
    BinaryFormat::PutU32(out, v);
    return out;
}

// A file around `payload`; the header's numbers can be overridden to break it.
std::string File(const std::string& payload, std::uint32_t version = BinaryFormat::kVersion,
                 std::optional<std::uint32_t> length = std::nullopt,
                 std::optional<std::uint32_t> checksum = std::nullopt) {
    // The magic and three four-byte numbers make up the 16-byte header, so the first field of the
    // payload starts at byte 16, the position that the messages below name. Numbers that aren't
    // overridden are computed from the payload and are therefore correct.
    std::string out(BinaryFormat::kMagic);
    out += U32(version);
    out += U32(length.value_or(static_cast<std::uint32_t>(payload.size())));
    out += U32(checksum.value_or(BinaryFormat::Checksum(payload)));
    return out + payload;
}

// Takes the bytes straight from the writer, without a saver or a file, so that a test can cut or
// change them before they are stored.
std::string ValidFile() {
    BinaryRecordWriter writer("valid");
    Progress sample = Progress::Sample();
    sample.Fields(writer);
    return writer.FileBytes();
}

class BinaryFileTest : public testing::Test {
protected:
    // The counter is static and would otherwise carry over from the test before.
    BinaryFileTest() { Progress::initCalls = 0; }

    // Loads `bytes` as data.bin; true when the load was refused with a DataFileError.
    bool Refused(const std::string& bytes, std::string* message = nullptr) {
        temp.Write("data.bin", bytes);
        try {
            (void)saver.Load();
            return false;
        } catch (const DataFileError& e) {
            // Only DataFileError counts as a refusal. Anything else that is thrown leaves this
            // helper and fails the test.
            if (message) *message = e.what();
            return true;
        }
    }

    // Declared before the saver, whose initialiser asks it for the path; members are built in this
    // order.
    ScratchFolder temp;
    engine::LogCapture log;
    BinarySaver<Progress> saver{temp.Path(), false};
};

struct Broken {
    const char* name;
    // A function, so that each case's file is built inside its own test.
    std::function<std::string()> bytes;
    const char* says;
};
// Lets a failing test print the case's name instead of the raw bytes of the struct.
void PrintTo(const Broken& b, std::ostream* os) {
    *os << b.name;
}

class BrokenFile : public BinaryFileTest, public testing::WithParamInterface<Broken> {};

TEST_P(BrokenFile, IsRefusedWithItsProblemAndLeftAlone) {
    std::string bytes = GetParam().bytes();
    std::string message;
    ASSERT_TRUE(Refused(bytes, &message));
    std::string path = (temp / "data.bin").string();
    // rfind with position 0 can match only at the start, so this checks that the message begins
    // with the path.
    EXPECT_EQ(message.rfind(path + ": ", 0), 0u) << message;
    EXPECT_NE(message.find(GetParam().says), std::string::npos) << message;
    EXPECT_TRUE(log.HasError("Deserialization failed due to: " + message));
    // The load must not repair, replace or delete a file it couldn't read.
    EXPECT_EQ(temp.Read("data.bin"), bytes);
}

// The cases follow the parser inwards: the header first, then the framing of a field, then its
// value. NameCut keeps the name length 5 and just two letters of the name. ValuePastPayload keeps
// the first 8 bytes of the field (2 + 5 + 1), then announces a value of 1000 bytes with 3 behind
// it. From the framing cases on, File computes a correct checksum unless told otherwise, because a
// wrong one would end the load before the fields are looked at.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenFile,
    testing::Values(
        Broken{"Empty", [] { return std::string(); }, "is empty"},
        Broken{"TruncatedHeader", [] { return File("").substr(0, 6); },
               "ends inside its header (6 bytes of 16)"},
        Broken{"BadMagic", [] { return "JUNK" + File("").substr(4); }, "is not a data file"},
        Broken{"WrongVersion", [] { return File("", 2); }, "is written in data format version 2"},
        Broken{"LengthPastEnd", [] { return File("0123456789", 1, 100); },
               "announces a payload of 100 bytes but only 10 bytes follow the header"},
        Broken{"HugeLength", [] { return File("", 1, 0xFFFFFFFFu); },
               "announces a payload of 4294967295 bytes"},
        Broken{"BadChecksum",
               [] { return File(StoredField("level", Tag::Int, U32(3)), 1, std::nullopt, 12345); },
               "does not match its checksum"},
        Broken{"FieldHeaderCut", [] { return File(std::string("\5", 1)); },
               "ends inside the field at byte 16"},
        Broken{"NameCut", [] { return File(StoredField("level", Tag::Int, U32(3)).substr(0, 4)); },
               "ends inside the field at byte 16"},
        Broken{"ValuePastPayload",
               [] { return File(StoredField("level", Tag::Int, U32(3)).substr(0, 8) + U32(1000) + "abc"); },
               "runs past the end of the payload"},
        Broken{"WrongType", [] { return File(StoredField("level", Tag::String, "three")); },
               "field \"level\" is stored as string; the record declares int"},
        Broken{"UnknownType", [] { return File(StoredField("level", static_cast<Tag>(99), "x")); },
               "field \"level\" is stored as unknown type 99"},
        Broken{"WrongSize", [] { return File(StoredField("level", Tag::Int, "ab")); },
               "field \"level\" holds 2 bytes; int takes 4 bytes"},
        Broken{"BoolNeitherZeroNorOne", [] { return File(StoredField("tutorialDone", Tag::Bool, "\7")); },
               "neither 0 nor 1"},
        Broken{"UnknownEase", [] { return File(StoredField("ease", Tag::EaseCurve, "Wobbly")); },
               "holds \"Wobbly\", which is no ease curve"},
        Broken{"ColourCountMismatch",
               [] { return File(StoredField("palette", Tag::ColorList, U32(2) + "0123")); },
               "does not match its colour count"},
        Broken{"StringCountTooLarge",
               [] { return File(StoredField("visited", Tag::StringList, U32(0xFFFFFFFFu))); },
               "counts more strings than its bytes can hold"},
        Broken{"StringPastItsList",
               [] { return File(StoredField("visited", Tag::StringList, U32(1) + U32(50) + "dock")); },
               "has string 0 running past its end"},
        Broken{"BytesAfterTheLastString",
               [] { return File(StoredField("visited", Tag::StringList, U32(1) + U32(4) + "dock" + "!")); },
               "holds 1 byte after its last string"}),
    [](const auto& test) { return std::string(test.param.name); });

// Stops one byte short of the whole file, which would load. A prefix either ends inside the header
// or holds less payload than the header announces.
TEST_F(BinaryFileTest, EveryShorterPrefixOfAValidFileIsRefused) {
    std::string valid = ValidFile();
    for (std::size_t length = 0; length < valid.size(); ++length)
        EXPECT_TRUE(Refused(valid.substr(0, length))) << "prefix of " << length << " bytes";
}

TEST_F(BinaryFileTest, EveryChangedByteIsRefused) {
    std::string valid = ValidFile();
    for (std::size_t i = 0; i < valid.size(); ++i) {
        std::string changed = valid;
        // XOR with a value other than zero changes the byte whatever it was, so no round tests the
        // valid file by accident.
        changed[i] = static_cast<char>(changed[i] ^ 0x5A);
        EXPECT_TRUE(Refused(changed)) << "byte " << i;
    }
}

// The length in the header decides where the payload ends. The checksum covers just that stretch,
// so trailing bytes don't spoil it.
TEST_F(BinaryFileTest, BytesAfterTheRecordAreNeverRead) {
    temp.Write("data.bin", ValidFile() + "leftover of a longer record");
    EXPECT_EQ(saver.Load(), Progress::Sample());
}

// "retired" is no field of the record and is passed over. Only level changes, from its default to
// 5, and Init isn't called because a file was there to load.
TEST_F(BinaryFileTest, FieldsTheFileLacksKeepTheFreshRecordsValues) {
    temp.Write("data.bin",
               File(StoredField("level", Tag::Int, U32(5)) + StoredField("retired", Tag::Bool, "\1")));
    Progress expected;
    expected.level = 5;
    EXPECT_EQ(saver.Load(), expected);
    EXPECT_EQ(Progress::initCalls, 0);
}

// Payloads of random fields behind a correct header and checksum, so that every check of the
// field parser is reached: each load either succeeds or is refused, and nothing else happens.
TEST_F(BinaryFileTest, RandomPayloadsAreReadOrRefused) {
    // The fixed seed gives the same payloads in each run, so a failing round can be repeated.
    std::mt19937 random(20240611);
    // "x" is no field of the record, so that unknown names turn up as well.
    const std::vector<std::string> names = {"level",   "tutorialDone", "speed",  "name", "offset",
                                            "cell",    "position",     "facing", "tint", "ease",
                                            "palette", "visited",      "x"};
    int loaded = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string payload;
        int fields = static_cast<int>(random() % 4);
        for (int f = 0; f < fields; ++f) {
            std::string value;
            std::size_t size = random() % 24;
            // Half of the values begin with a count of 0, 1 or 2. Purely random bytes would nearly
            // always give a huge count and seldom get a list past its count check.
            if (random() % 2) value = U32(static_cast<std::uint32_t>(random() % 3));  // small counts
            for (std::size_t i = 0; i < size; ++i) value.push_back(static_cast<char>(random()));
            auto tag = static_cast<Tag>(1 + random() % 13);
            std::string field = StoredField(names[random() % names.size()], tag, value);
            // About one field in eight is cut to a random length, from nothing up to its full
            // size. A following field then starts where the parser still expects the rest of this
            // one.
            if (random() % 8 == 0) field.resize(random() % (field.size() + 1));
            payload += field;
        }
        temp.Write("data.bin", File(payload));
        try {
            (void)saver.Load();
            ++loaded;
        } catch (const DataFileError&) {
        }
    }
    // Shows that the rounds also reach successful loads. Were every payload refused, the loop
    // alone would not notice.
    EXPECT_GT(loaded, 0);
}

TEST_F(BinaryFileTest, RandomBytesAreRefused) {
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        // Odd rounds start with a correct magic and version, so their random bytes fall on the
        // length, the checksum and the payload. Even rounds are random from the first byte.
        std::string bytes = round % 2 ? std::string(BinaryFormat::kMagic) + U32(1) : std::string();
        std::size_t size = random() % 64;
        for (std::size_t i = 0; i < size; ++i) bytes.push_back(static_cast<char>(random()));
        EXPECT_TRUE(Refused(bytes)) << "round " << round;
    }
}

TEST_F(BinaryFileTest, AFolderInThePlaceOfTheFileIsRefusedWithoutDeserialising) {
    std::filesystem::create_directory(temp / "data.bin");
    EXPECT_THROW((void)saver.Load(), DataFileError);
    // The failure comes from reading the file, before there are bytes to parse, so it must not be
    // logged as a parsing error.
    EXPECT_FALSE(log.HasError("Deserialization failed"));
}

}  // namespace
