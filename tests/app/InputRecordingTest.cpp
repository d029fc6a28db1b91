#include <gtest/gtest.h>

#include <random>

#include "app/replay/InputRecording.h"

namespace {

InputRecording Sample() {
    InputRecording r;
    r.seed = 42;
    r.contentHash = 0x8c2f0a61d3b94e77ull;
    r.frames = 120;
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
    EXPECT_EQ(r.endHash, original.endHash);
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

struct BadRecording {
    std::string text;
    std::string error;
};

class RefusedRecording : public testing::TestWithParam<BadRecording> {};

const std::string kHeader = "packyard-recording 1\nseed 1\ncontent 0000000000000001\nframes 10\n";

TEST_P(RefusedRecording, NamesTheLine) {
    const RecordingParse parsed = ParseRecording(GetParam().text, "r.rec");
    EXPECT_FALSE(parsed.recording);
    EXPECT_EQ(parsed.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedRecording,
    testing::Values(
        BadRecording{"", "r.rec:0: expected \"packyard-recording 1\""},
        BadRecording{"packyard-recording 2\n", "r.rec:1: format version 2, this build reads version 1"},
        BadRecording{"packyard-recording 1\nseed x\n", "r.rec:2: expected \"seed N\""},
        BadRecording{"packyard-recording 1\nseed 1\ncontent 12\n",
                     "r.rec:3: expected \"content <16 hex digits>\""},
        BadRecording{kHeader, "r.rec:4: the recording ends without its \"end <hash>\" line (cut short?)"},
        BadRecording{kHeader + "3 press 1 2\n2 release\n", "r.rec:6: frames must not go back (2 after 3)"},
        BadRecording{kHeader + "10 release\n", "r.rec:5: frame 10 is past the recording's 10 frames"},
        BadRecording{kHeader + "1 jump\n", "r.rec:5: unknown event \"jump\""},
        BadRecording{kHeader + "1 press 1\n", "r.rec:5: \"press\" takes 2 number(s)"},
        BadRecording{kHeader + "1 move 1 nan\n", "r.rec:5: expected two finite numbers after \"move\""},
        BadRecording{kHeader + "1 keydown 99\n", "r.rec:5: unknown key \"99\""},
        BadRecording{kHeader + "end 0000000000000000\nmore\n", "r.rec:6: nothing may follow the end line"}));

// The loader takes any bytes: every prefix and every single-byte change of a valid file, and
// random text, either parse or are refused with a line number; none crashes. A file cut
// short is never taken (only its last newline may go).
TEST(InputRecordingTest, AnyBytesAreReadOrRefused) {
    const std::string valid = WriteRecording(Sample());
    for (std::size_t n = 0; n + 1 < valid.size(); ++n) {
        const RecordingParse parsed = ParseRecording(valid.substr(0, n), "r.rec");
        EXPECT_FALSE(parsed.recording) << "a recording cut at byte " << n << " was taken whole";
    }
    std::mt19937 random(7);
    for (std::size_t i = 0; i < valid.size(); ++i) {
        std::string changed = valid;
        changed[i] = static_cast<char>(random());
        const RecordingParse parsed = ParseRecording(changed, "r.rec");
        EXPECT_TRUE(parsed.recording || !parsed.error.empty());
    }
    for (int i = 0; i < 200; ++i) {
        std::string noise(random() % 300, ' ');
        for (char& c : noise) c = "0123456789 \npressmoveend-."[random() % 27];
        const RecordingParse parsed = ParseRecording(kHeader + noise, "r.rec");
        EXPECT_TRUE(parsed.recording || !parsed.error.empty());
    }
}

}  // namespace
