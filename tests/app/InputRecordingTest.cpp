/*
 * Checks the text form of an input recording: what is written parses back to the same values, and
 * damaged text is refused with an error naming the file and line. Everything happens in memory;
 * the "r.rec" handed to the parser only supplies the name that its errors begin with. One sample
 * recording feeds both the round trip and the damage test, which cuts it short and changes its
 * bytes. The table of refused texts mostly builds on a shared valid header, so each case reaches
 * the line it is about.
 */
#include <gtest/gtest.h>

#include <random>

#include "app/replay/InputRecording.h"

namespace {

// A valid recording whose values are hard to carry through text: floats with no exact short
// decimal form, a very small and a large coordinate, a content hash with its top bit set, and a
// save key with a space in it. The 120 frames call for checks at 60 and 120, and events that are
// not about a key hold Key::Count.
InputRecording Sample() {
    InputRecording r;
    r.seed = 42;
    r.contentHash = 0x8c2f0a61d3b94e77ull;
    r.frames = 120;
    r.startSave = R"({"MoneyKey":{"int":120},"note 3":{"bool":true}})";
    r.startPrefs = R"({"Level":3})";
    r.events = {{0, InputEvent::Kind::Stick, {0.1f, -0.7071068f}, Key::Count},
                {12, InputEvent::Kind::Press, {540.25f, 400}, Key::Count},
                {13, InputEvent::Kind::Move, {1.0e-7f, 1919.999f}, Key::Count},
                {60, InputEvent::Kind::Release, {}, Key::Count},
                {61, InputEvent::Kind::KeyDown, {}, Key::Escape},
                {62, InputEvent::Kind::KeyUp, {}, Key::Escape}};
    r.checks = {{60, 0x1b0e99d4c2a7f310ull}, {120, 7}};
    r.endHash = 0x55d1c0e2a9b87f44ull;
    return r;
}

TEST(InputRecordingTest, RoundTripsEveryEventBitForBit) {
    const InputRecording original = Sample();
    const RecordingParse parsed = ParseRecording(WriteRecording(original), "r.rec");
    ASSERT_TRUE(parsed.recording) << parsed.error;
    const InputRecording& r = *parsed.recording;
    EXPECT_EQ(r.seed, original.seed);
    EXPECT_EQ(r.contentHash, original.contentHash);
    EXPECT_EQ(r.frames, original.frames);
    EXPECT_EQ(r.startSave, original.startSave);
    EXPECT_EQ(r.startPrefs, original.startPrefs);
    EXPECT_EQ(r.endHash, original.endHash);
    // Stops here if the counts differ, since the loop indexes both lists by the same position. The
    // points are compared exactly, not within a tolerance, so a float that loses its last bit in
    // the text fails.
    ASSERT_EQ(r.events.size(), original.events.size());
    for (std::size_t i = 0; i < r.events.size(); ++i) {
        EXPECT_EQ(r.events[i].frame, original.events[i].frame);
        EXPECT_EQ(r.events[i].kind, original.events[i].kind);
        EXPECT_EQ(r.events[i].point.x, original.events[i].point.x);
        EXPECT_EQ(r.events[i].point.y, original.events[i].point.y);
        EXPECT_EQ(r.events[i].key, original.events[i].key);
    }
    ASSERT_EQ(r.checks.size(), 2u);
    EXPECT_EQ(r.checks[0].frame, 60u);
    EXPECT_EQ(r.checks[0].hash, 0x1b0e99d4c2a7f310ull);
}

// A text to parse and the whole error expected for it, so a change to the wording or to the line
// number shows up as a failure.
struct BadRecording {
    std::string text;
    std::string error;
};

class RefusedRecording : public testing::TestWithParam<BadRecording> {};

const std::string kHeader =
    "packyard-recording 2\nseed 1\ncontent 0000000000000001\nframes 130\nsave {}\nprefs {}\n";
const std::string kChecks = "60 check 0000000000000001\n120 check 0000000000000002\n";

TEST_P(RefusedRecording, NamesTheLine) {
    const RecordingParse parsed = ParseRecording(GetParam().text, "r.rec");
    EXPECT_FALSE(parsed.recording);
    EXPECT_EQ(parsed.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedRecording,
    testing::Values(
        BadRecording{"", "r.rec:0: expected \"packyard-recording 2\""},
        BadRecording{"packyard-recording 3\n", "r.rec:1: format version 3, this build reads version 2"},
        BadRecording{
            "packyard-recording 1\nseed 1\n",
            "r.rec:1: format version 1 does not hold the save and preferences the run started from; record the run again with this build"},
        BadRecording{"packyard-recording 2\nseed x\n", "r.rec:2: expected \"seed N\""},
        BadRecording{"packyard-recording 2\nseed 1\ncontent 12\n",
                     "r.rec:3: expected \"content <16 hex digits>\""},
        BadRecording{
            "packyard-recording 2\nseed 1\ncontent 0000000000000001\nframes 1000000000000\n",
            "r.rec:4: frames 1000000000000 is more than the 36288000 frames of a week of game time, the longest run"},
        BadRecording{"packyard-recording 2\nseed 1\ncontent 0000000000000001\nframes 10\nsave [1]\n",
                     "r.rec:5: expected \"save <the save store's values as JSON>\""},
        BadRecording{"packyard-recording 2\nseed 1\ncontent 0000000000000001\nframes 10\nsave {\"a\":\n",
                     "r.rec:5: expected \"save <the save store's values as JSON>\""},
        BadRecording{
            "packyard-recording 2\nseed 1\ncontent 0000000000000001\nframes 10\nsave {\"a\":[[[[[[[[1]]]]]]]]}\n",
            "r.rec:5: expected \"save <the save store's values as JSON>\""},
        BadRecording{"packyard-recording 2\nseed 1\ncontent 0000000000000001\nframes 10\nsave {}\nprefs\n",
                     "r.rec:6: expected \"prefs <the preferences' values as JSON>\""},
        BadRecording{kHeader, "r.rec:6: the recording ends without its \"end <hash>\" line (cut short?)"},
        BadRecording{kHeader + "3 press 1 2\n2 release\n", "r.rec:8: frames must not go back (2 after 3)"},
        BadRecording{kHeader + "130 release\n", "r.rec:7: frame 130 is past the recording's 130 frames"},
        BadRecording{kHeader + "1 jump\n", "r.rec:7: unknown event \"jump\""},
        BadRecording{kHeader + "1 press 1\n", "r.rec:7: \"press\" takes 2 number(s)"},
        BadRecording{kHeader + "1 move 1 nan\n", "r.rec:7: expected two finite numbers after \"move\""},
        BadRecording{kHeader + "1 keydown 99\n", "r.rec:7: unknown key \"99\""},
        BadRecording{kHeader + kChecks + "end 0000000000000000\nmore\n",
                     "r.rec:10: nothing may follow the end line"},
        // A check line moved, left out or added is refused, never passed over.
        BadRecording{kHeader + "61 check 0000000000000001\n",
                     "r.rec:7: a check at frame 61, where the next is due at frame 60 (one every 60 frames)"},
        BadRecording{
            kHeader + "120 check 0000000000000002\n",
            "r.rec:7: a check at frame 120, where the next is due at frame 60 (one every 60 frames)"},
        BadRecording{
            kHeader + "60 check 0000000000000001\nend 0000000000000000\n",
            "r.rec:8: the recording ends after 1 check line(s), but its 130 frames have 2 (one every 60 frames)"},
        BadRecording{
            kHeader + kChecks + "130 check 0000000000000003\n",
            "r.rec:9: a check at frame 130, where the next is due at frame 180 (one every 60 frames)"}));

// The loader takes any bytes: every prefix and every single-byte change of a valid file, and
// random text, either parse or are refused with a line number; none crashes. A file cut
// short is never taken (only its last newline may go).
TEST(InputRecordingTest, AnyBytesAreReadOrRefused) {
    const std::string valid = WriteRecording(Sample());
    // Stops two bytes below the full size, because the text without just its final newline is
    // still allowed to parse.
    for (std::size_t n = 0; n + 1 < valid.size(); ++n) {
        const RecordingParse parsed = ParseRecording(valid.substr(0, n), "r.rec");
        EXPECT_FALSE(parsed.recording) << "a recording cut at byte " << n << " was taken whole";
    }
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (std::size_t i = 0; i < valid.size(); ++i) {
        std::string changed = valid;
        // The new byte may equal the old one or turn one hash digit into another, which still
        // parses; so the test accepts either outcome, but a refusal has to carry an error.
        changed[i] = static_cast<char>(random());
        const RecordingParse parsed = ParseRecording(changed, "r.rec");
        EXPECT_TRUE(parsed.recording || !parsed.error.empty());
    }
    for (int i = 0; i < 200; ++i) {
        // Gives 0 to 299 characters. They go after a valid header so that the noise reaches the
        // parsing of event lines instead of failing at the first line.
        std::string noise(random() % 300, ' ');
        // The literal has 26 characters, so index 26 picks its terminating zero and the noise
        // holds zero bytes too. The letters are those of real event words, which makes near misses
        // likelier.
        for (char& c : noise) c = "0123456789 \npressmoveend-."[random() % 27];
        const RecordingParse parsed = ParseRecording(kHeader + noise, "r.rec");
        EXPECT_TRUE(parsed.recording || !parsed.error.empty());
    }
}

}  // namespace
