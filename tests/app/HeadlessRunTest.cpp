// The headless run end to end on the stock content: a recorded run replays to the same world,
// and a replay that cannot mean the same game is refused.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/cli/CommandLine.h"
#include "app/headless/HeadlessRun.h"
#include "app/replay/InputRecording.h"
#include "tests/support/TempFolder.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(PACKYARD_SOURCE_DIR) / "content";

// Puts "--headless" in front of the given arguments and sends them through the real command line
// parser. Arguments that do not parse record a failure and give -1, which is neither the 0 nor the
// 1 the tests compare with, so a mistyped option cannot pass for a run that was refused.
int RunWith(std::vector<std::string> args) {
    args.insert(args.begin(), "--headless");
    ParseResult parsed = ParseCommandLine(args);
    EXPECT_TRUE(parsed.line) << parsed.error;
    return parsed.line ? RunHeadless(*parsed.line) : -1;
}

class HeadlessRunTest : public testing::Test {
protected:
    // Makes the root folder first, because the tests put recordings and copies of the content
    // straight into it.
    void SetUp() override { std::filesystem::create_directories(_folder.Path()); }
    std::string Path(const std::string& name) const { return (_folder.Path() / name).string(); }
    TempFolder _folder;
};

TEST_F(HeadlessRunTest, ARecordedRunReplaysToTheSameWorld) {
    ASSERT_EQ(RunWith({"--seconds", "3", "--seed", "5", "--content", kContent.string(), "--data-dir",
                       Path("a"), "--record", Path("run.rec")}),
              0);
    const RecordingParse recorded = LoadRecording(Path("run.rec"));
    ASSERT_TRUE(recorded.recording) << recorded.error;
    // Three seconds at 60 frames a second are 180 frames, and with a check every 60 frames they
    // fall at 60, 120 and 180, hence 3 checks. The replay below is given neither seconds nor seed,
    // so both have to come from the recording.
    EXPECT_EQ(recorded.recording->frames, 180u);
    EXPECT_EQ(recorded.recording->seed, 5u);
    EXPECT_EQ(recorded.recording->checks.size(), 3u);
    EXPECT_EQ(RunWith({"--content", kContent.string(), "--data-dir", Path("b"), "--replay", Path("run.rec")}),
              0);
}

// A run recorded on a data folder with progress in it replays anywhere: the recording carries
// the save and preferences it started from, and a replay plays in a folder of its own, so it
// can be replayed again and never writes into the player's folder.
TEST_F(HeadlessRunTest, AReplayStartsFromTheSaveItWasRecordedFrom) {
    // This first run is not recorded; it only leaves a save in "a", so that the recorded run after
    // it starts with progress and its start save is not the empty "{}".
    ASSERT_EQ(RunWith({"--seconds", "4", "--content", kContent.string(), "--data-dir", Path("a")}), 0);
    ASSERT_TRUE(std::filesystem::exists(_folder.Path() / "a" / "save.json"));
    ASSERT_EQ(RunWith({"--seconds", "2", "--content", kContent.string(), "--data-dir", Path("a"), "--record",
                       Path("run.rec")}),
              0);
    const RecordingParse recorded = LoadRecording(Path("run.rec"));
    ASSERT_TRUE(recorded.recording) << recorded.error;
    EXPECT_NE(recorded.recording->startSave, "{}");

    const char* home = std::getenv("XDG_DATA_HOME");
    // The value is copied before setenv, which may invalidate the pointer getenv gave; afterwards
    // the pointer serves only to tell set from unset. The two replays use EXPECT, since a failed
    // ASSERT would return before the variable is put back.
    const std::string kept = home ? home : "";
    setenv("XDG_DATA_HOME", Path("home").c_str(), 1);
    EXPECT_EQ(RunWith({"--content", kContent.string(), "--replay", Path("run.rec")}), 0);
    EXPECT_EQ(RunWith({"--content", kContent.string(), "--replay", Path("run.rec")}), 0);
    home ? setenv("XDG_DATA_HOME", kept.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    // "home" was never created by the test, so its absence shows that replays without a data
    // folder wrote nothing under the player's data path.
    EXPECT_FALSE(std::filesystem::exists(_folder.Path() / "home"));

    EXPECT_EQ(RunWith({"--content", kContent.string(), "--data-dir", Path("c"), "--replay", Path("run.rec")}),
              0);
    EXPECT_TRUE(std::filesystem::exists(_folder.Path() / "c" / "save.json"));
}

TEST_F(HeadlessRunTest, AReplayThatLeavesTheRecordedGameFails) {
    ASSERT_EQ(RunWith({"--seconds", "2", "--content", kContent.string(), "--data-dir", Path("a"), "--record",
                       Path("run.rec")}),
              0);
    RecordingParse recorded = LoadRecording(Path("run.rec"));
    ASSERT_TRUE(recorded.recording);
    // Flips the lowest bit of the end hash and leaves inputs and checks as recorded, so the replay
    // plays the same game and differs only in the final comparison.
    recorded.recording->endHash ^= 1;
    ASSERT_EQ(SaveRecording(*recorded.recording, Path("tampered.rec")), "");
    EXPECT_EQ(
        RunWith({"--content", kContent.string(), "--data-dir", Path("b"), "--replay", Path("tampered.rec")}),
        1);
}

TEST_F(HeadlessRunTest, AReplayOnOtherContentIsRefused) {
    ASSERT_EQ(RunWith({"--seconds", "1", "--content", kContent.string(), "--data-dir", Path("a"), "--record",
                       Path("run.rec")}),
              0);
    const std::filesystem::path other = _folder.Path() / "content";
    // Works on a copy, so the stock content stays untouched; one added name is enough to make it
    // other content than the recording was made on.
    std::filesystem::copy(kContent, other, std::filesystem::copy_options::recursive);
    { std::ofstream(other / "names" / "male.txt", std::ios::app) << "Extra\n"; }
    EXPECT_EQ(RunWith({"--content", other.string(), "--data-dir", Path("b"), "--replay", Path("run.rec")}),
              1);
}

TEST_F(HeadlessRunTest, BrokenContentFailsTheRun) {
    const std::filesystem::path broken = _folder.Path() / "content";
    // Opening the copied file without append empties it first, so the broken text is all that
    // Money.json holds.
    std::filesystem::copy(kContent, broken, std::filesystem::copy_options::recursive);
    { std::ofstream(broken / "settings" / "Money.json") << "{ not json"; }
    EXPECT_EQ(RunWith({"--seconds", "1", "--content", broken.string(), "--data-dir", Path("a")}), 1);
}

}  // namespace
