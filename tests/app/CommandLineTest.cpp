/*
 * Checks how the program's arguments are turned into a CommandLine, and which paths a run accepts
 * before it starts. ParseCommandLine either fills the optional line or leaves it empty with an
 * error text, and the tests compare those texts in full, so a change of wording in the parser has
 * to be made here too. A second stage, CheckRunPaths, takes a line that parsed and looks at the
 * file system, answering with an empty string when nothing stands in the way. The path tests run
 * both stages through one fixture, which builds a small folder tree for each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <fstream>

#include "app/cli/CommandLine.h"
#include "tests/support/TempFolder.h"

namespace {

// Each ParseResult is asserted before its line is read, because a refused command line leaves the
// optional empty. The numbers chosen, such as 2.5, are exact in binary, so plain equality is
// enough.
TEST(CommandLineTest, ReadsEveryFlag) {
    ParseResult r = ParseCommandLine(
        {"--headless", "--seconds", "3", "--seed", "42", "--speed", "2.5", "--data-dir", "/tmp/x"});
    ASSERT_TRUE(r.line) << r.error;
    EXPECT_EQ(r.line->mode, CommandLine::Mode::Headless);
    EXPECT_EQ(r.line->seconds, 3.0);
    EXPECT_EQ(r.line->seed, 42u);
    EXPECT_EQ(r.line->speed, 2.5);
    EXPECT_EQ(r.line->dataDir, std::filesystem::path("/tmp/x"));
    EXPECT_TRUE(r.line->autopilot);

    // --seconds and --seed are missing here because both are refused beside --replay. --speed 0 is
    // a legal value although it lies below the 0.01 minimum for a multiple of real time.
    r = ParseCommandLine(
        {"--headless", "--no-autopilot", "--replay", "a.rec", "--summary", "s.json", "--speed", "0"});
    ASSERT_TRUE(r.line) << r.error;
    EXPECT_FALSE(r.line->autopilot);
    EXPECT_EQ(r.line->replayFile, std::filesystem::path("a.rec"));
    EXPECT_EQ(r.line->summaryFile, std::filesystem::path("s.json"));
    EXPECT_EQ(r.line->speed, 0.0);

    // Without --headless the mode is the window, which --screenshot needs, and --seconds is
    // accepted there too.
    r = ParseCommandLine({"--screenshot", "shot.png", "--seconds", "2"});
    ASSERT_TRUE(r.line) << r.error;
    EXPECT_EQ(r.line->mode, CommandLine::Mode::Window);
    EXPECT_EQ(r.line->screenshotFile, std::filesystem::path("shot.png"));
    EXPECT_FALSE(r.line->dev);

    r = ParseCommandLine({"--dev"});
    ASSERT_TRUE(r.line) << r.error;
    EXPECT_TRUE(r.line->dev);
}

// The default speed is 0, which means unpaced. speedGiven stays false, so the default can be told
// from a speed that was asked for.
TEST(CommandLineTest, HeadlessRunsAsFastAsPossibleUnlessPaced) {
    EXPECT_EQ(ParseCommandLine({"--headless"}).line->speed, 0.0);
    EXPECT_FALSE(ParseCommandLine({"--headless"}).line->speedGiven);
}

TEST(CommandLineTest, CheckTakesAnOptionalFolder) {
    EXPECT_EQ(ParseCommandLine({"check"}).line->contentDir, std::filesystem::path("content"));
    ParseResult r = ParseCommandLine({"check", "my/content"});
    ASSERT_TRUE(r.line);
    EXPECT_EQ(r.line->mode, CommandLine::Mode::Check);
    EXPECT_EQ(r.line->contentDir, std::filesystem::path("my/content"));
    // The message carries the number of folders given, here 2, not the name of the extra one.
    EXPECT_EQ(ParseCommandLine({"check", "a", "b"}).error, "check takes one content folder, got 2");
}

// The arguments are written without the program's name, and the error is the whole message
// expected, not a part of it.
struct BadCase {
    std::vector<std::string> args;
    std::string error;
};

// Both tables of bad cases below run through this one fixture; the instantiation prefix keeps
// their test names apart.
class BadCommandLine : public testing::TestWithParam<BadCase> {};

TEST_P(BadCommandLine, NamesTheArgument) {
    ParseResult r = ParseCommandLine(GetParam().args);
    EXPECT_FALSE(r.line);
    EXPECT_EQ(r.error, GetParam().error);
}

// The number rows sit where a simple reader would slip. "3x" starts with a valid number, "-3"
// would wrap round in an unsigned conversion, nan compares false with both ends of a range, and
// 3e38 is still finite as a float. 0.0166 is just under 1/60 = 0.01666..., so it is refused
// although 0.0166 * 60 = 0.996 would round to one frame. The rows for clashing flags add
// --headless where its absence would be an error of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadCommandLine,
    testing::Values(
        BadCase{{"--fast"}, "unknown argument \"--fast\""}, BadCase{{"--seconds"}, "--seconds needs a value"},
        BadCase{{"--seconds", "-1"},
                "--seconds wants a number of seconds from 1/60 (one frame) to 604800 (a week), got \"-1\""},
        BadCase{{"--seconds", "inf"},
                "--seconds wants a number of seconds from 1/60 (one frame) to 604800 (a week), got \"inf\""},
        BadCase{
            {"--seconds", "1e300"},
            "--seconds wants a number of seconds from 1/60 (one frame) to 604800 (a week), got \"1e300\""},
        BadCase{{"--seconds", "3x"},
                "--seconds wants a number of seconds from 1/60 (one frame) to 604800 (a week), got \"3x\""},
        BadCase{{"--seconds", "1e-9"},
                "--seconds wants a number of seconds from 1/60 (one frame) to 604800 (a week), got \"1e-9\""},
        BadCase{
            {"--seconds", "0.0166"},
            "--seconds wants a number of seconds from 1/60 (one frame) to 604800 (a week), got \"0.0166\""},
        BadCase{{"--seed", "1.5"}, "--seed wants a whole number from 0 to 2^64-1, got \"1.5\""},
        BadCase{{"--seed", "-3"}, "--seed wants a whole number from 0 to 2^64-1, got \"-3\""},
        BadCase{
            {"--speed", "-1"},
            "--speed wants 0 (as fast as possible) or a multiple of real time from 0.01 to 1000, got \"-1\""},
        BadCase{
            {"--speed", "1e-30"},
            "--speed wants 0 (as fast as possible) or a multiple of real time from 0.01 to 1000, got \"1e-30\""},
        BadCase{
            {"--speed", "3e38"},
            "--speed wants 0 (as fast as possible) or a multiple of real time from 0.01 to 1000, got \"3e38\""},
        BadCase{
            {"--speed", "nan"},
            "--speed wants 0 (as fast as possible) or a multiple of real time from 0.01 to 1000, got \"nan\""},
        BadCase{{"--data-dir", ""}, "--data-dir wants a path, got an empty one"},
        BadCase{{"--content", ""}, "--content wants a folder, got an empty path"},
        BadCase{{"--headless", "--record", "a", "--replay", "b"},
                "--record and --replay cannot be used together"},
        BadCase{{"--replay", "b"}, "--replay plays a recording headless: add --headless"},
        BadCase{{"--headless", "--replay", "b", "--seed", "3"},
                "--seed cannot be used with --replay: a recording plays with the seed it was recorded with"},
        BadCase{{"--headless", "--seconds", "5", "--replay", "b"},
                "--seconds cannot be used with --replay: a recording plays the frames it holds"},
        BadCase{{"--record", "b"}, "--record records a headless run: add --headless"},
        BadCase{{"--headless", "--screenshot", "s.png"},
                "--screenshot needs the window: leave out --headless"},
        BadCase{{"--dev", "--headless"},
                "--dev shows development buttons in the window: leave out --headless"},
        BadCase{{"balance", "--seeds", "0"}, "--seeds wants a whole number from 1 to 256, got \"0\""},
        BadCase{{"balance", "--seeds", "1000"}, "--seeds wants a whole number from 1 to 256, got \"1000\""},
        BadCase{{"balance", "--out", ""}, "--out wants a folder, got an empty path"},
        BadCase{{"balance", "--seeds"}, "--seeds needs a value"},
        BadCase{{"balance", "--headless"}, "balance: unknown argument \"--headless\""}));

// The last row passes --headless because --replay without it is already an error, so only the
// clash with --watch is left to report.
INSTANTIATE_TEST_SUITE_P(
    EditAndWatch, BadCommandLine,
    testing::Values(
        BadCase{{"edit", "a", "b"}, "edit takes one file (or, with --resave, one folder), got \"b\" too"},
        BadCase{{"edit", "--resave", "c", "--content", "d"},
                "edit --resave takes the folder once: as its argument or as --content"},
        BadCase{{"edit", "--watch"}, "edit: unknown argument \"--watch\""},
        BadCase{{"edit", "--content"}, "--content needs a value"},
        BadCase{{"--headless", "--watch", "--replay", "r"},
                "--watch changes the content while the game runs; a recording or a replay needs it to "
                "stay as it is"}));

TEST(CommandLineTest, EditOpensALevelOrResavesAFolder) {
    ParseResult r = ParseCommandLine({"edit"});
    ASSERT_TRUE(r.line) << r.error;
    EXPECT_EQ(r.line->mode, CommandLine::Mode::Edit);
    // With no file named, edit falls back to the first level. Level names are written relative to
    // the content folder and without an extension.
    EXPECT_EQ(r.line->editFile, "levels/Level1");
    EXPECT_FALSE(r.line->resave);
    r = ParseCommandLine({"edit", "levels/Level3", "--content", "c", "--data-dir", "d"});
    ASSERT_TRUE(r.line) << r.error;
    EXPECT_EQ(r.line->editFile, "levels/Level3");
    EXPECT_EQ(r.line->contentDir, std::filesystem::path("c"));
    EXPECT_EQ(r.line->dataDir, std::filesystem::path("d"));
    // With --resave the same positional argument is a content folder, so it lands in contentDir
    // and not in editFile.
    r = ParseCommandLine({"edit", "--resave", "my/content"});
    ASSERT_TRUE(r.line) << r.error;
    EXPECT_TRUE(r.line->resave);
    EXPECT_EQ(r.line->contentDir, std::filesystem::path("my/content"));
    EXPECT_TRUE(ParseCommandLine({"--watch"}).line->watch);
}

TEST(CommandLineTest, BalancePlaysOneLevelUntilItIsWon) {
    ParseResult r = ParseCommandLine({"balance", "--level", "levels/Level4.json", "--seeds", "4"});
    ASSERT_TRUE(r.line) << r.error;
    // The .json ending is cut off, so a level may be given as a file name or as a level name:
    // "levels/Level4.json" becomes "levels/Level4".
    EXPECT_EQ(r.line->balanceLevel, "levels/Level4");
    r = ParseCommandLine({"--headless", "--until-win"});
    ASSERT_TRUE(r.line) << r.error;
    EXPECT_TRUE(r.line->untilWin);
}

TEST(CommandLineTest, BalanceReadsItsFlags) {
    ParseResult r = ParseCommandLine({"balance"});
    ASSERT_TRUE(r.line) << r.error;
    EXPECT_EQ(r.line->mode, CommandLine::Mode::Balance);
    EXPECT_EQ(r.line->seeds, 8);
    // balance has its own default length, which an explicit --seconds replaces, as the second
    // command line shows.
    EXPECT_EQ(r.line->seconds, CommandLine::BalanceSeconds);
    r = ParseCommandLine({"balance", "--seeds", "3", "--out", "o", "--seconds", "60", "--content", "c"});
    ASSERT_TRUE(r.line) << r.error;
    EXPECT_EQ(r.line->seeds, 3);
    EXPECT_EQ(r.line->outDir, std::filesystem::path("o"));
    EXPECT_EQ(r.line->seconds, 60.0);
    EXPECT_EQ(r.line->contentDir, std::filesystem::path("c"));
}

// The accepted side of the lower bound: 0.0167 is just over 1/60, and 0.0167 * 60 = 1.002 rounds
// to one frame, so the shortest run still plays something.
TEST(CommandLineTest, OneFrameIsTheShortestRun) {
    const ParseResult r = ParseCommandLine({"--headless", "--seconds", "0.0167"});
    ASSERT_TRUE(r.line) << r.error;
    EXPECT_EQ(std::llround(r.line->seconds * CommandLine::FramesPerSecond), 1);
}

class RunPaths : public testing::Test {
protected:
    // The content folder has to exist, or a complaint about --content could stand in for the one a
    // test is after. "a-file" serves wherever a path exists but is no folder.
    RunPaths() {
        std::filesystem::create_directories(_folder.Path() / "content");
        std::ofstream(_folder.Path() / "a-file") << "x";
    }
    std::string At(const std::string& name) const { return (_folder.Path() / name).string(); }
    std::string Quoted(const std::string& name) const { return "\"" + At(name) + "\""; }
    // Returns the first complaint from either stage: the parser's error, or else what
    // CheckRunPaths says, with "" for no problem. The headless flag goes in front because --record
    // and --replay are refused without it.
    std::string Problem(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--headless", "--content", At("content")});
        const ParseResult parsed = ParseCommandLine(args);
        EXPECT_TRUE(parsed.line) << parsed.error;
        return parsed.line ? CheckRunPaths(*parsed.line) : parsed.error;
    }
    TempFolder _folder;
};

TEST_F(RunPaths, AreCheckedBeforeAWorldExists) {
    EXPECT_EQ(Problem({}), "");
    EXPECT_EQ(Problem({"--data-dir", At("new")}), "");  // made at start
    EXPECT_EQ(Problem({"--data-dir", At("a-file")}),
              "--data-dir: " + Quoted("a-file") + " is a file, not a folder");
    EXPECT_EQ(Problem({"--replay", At("missing.rec")}),
              "--replay: " + Quoted("missing.rec") + " is not a file");
    // Parsed directly, since Problem would add the fixture's own valid --content.
    EXPECT_EQ(CheckRunPaths(*ParseCommandLine({"--headless", "--content", At("none")}).line),
              "--content: " + Quoted("none") + " is not a folder");
}

// Outputs are renamed into place: only a regular file or a new path may take one, and every
// output is judged before the run, so a long run never ends in a file it cannot write.
TEST_F(RunPaths, OutputsGoOnlyToRegularFilesOrNewPaths) {
    // The link leads to a regular file and is still refused, so the check has to look at the link
    // itself and not at its target.
    std::filesystem::create_symlink(At("a-file"), At("link"));
    std::filesystem::create_directories(_folder.Path() / "old");
    { std::ofstream(_folder.Path() / "old" / "run.rec") << "x"; }
    constexpr const char* why = "; an output is written only to a regular file or a new path";
    // An existing regular file may be replaced, and parent folders that do not exist yet are no
    // obstacle.
    EXPECT_EQ(Problem({"--record", At("old/run.rec"), "--summary", At("new/deeper/s.json")}), "");
    EXPECT_EQ(Problem({"--summary", At("link")}),
              "--summary: " + Quoted("link") + " is a symbolic link" + why);
    EXPECT_EQ(Problem({"--record", At("old")}), "--record: " + Quoted("old") + " is a folder" + why);
    EXPECT_EQ(Problem({"--summary", "/dev/null"}),
              "--summary: \"/dev/null\" is a device or another special file" + std::string(why));
    EXPECT_EQ(Problem({"--summary", "/dev/stdout"}),
              "--summary: \"/dev/stdout\" is a symbolic link" + std::string(why));
    // The message names both the output and the part of its path that blocks it, since no folder
    // can be made beneath a regular file.
    EXPECT_EQ(
        Problem({"--record", At("a-file/run.rec")}),
        "--record: " + Quoted("a-file/run.rec") + " cannot be made: " + Quoted("a-file") + " is no folder");
    // The two spellings differ as text but lead to one place. Neither file exists yet, so the
    // match has to come from resolving the paths, not from comparing files on disk.
    EXPECT_EQ(Problem({"--record", At("old/s.json"), "--summary", At("old/../old/s.json")}),
              "--record and --summary name the same file");
    { std::ofstream(_folder.Path() / "play.rec") << "x"; }
    // The recording is a regular file and would pass as an output by itself; it is refused because
    // the summary would replace the run's own input.
    EXPECT_EQ(Problem({"--replay", At("play.rec"), "--summary", At("play.rec")}),
              "--summary names the recording that --replay reads");
}

TEST_F(RunPaths, AnOutputInAFolderThatRefusesWritingIsRefused) {
    const std::filesystem::path locked = _folder.Path() / "locked";
    std::filesystem::create_directories(locked);
    // Read and execute without write: the folder can be entered and listed, but no file can be
    // created in it.
    std::filesystem::permissions(locked,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // A superuser is not held back by permission bits, so the refusal cannot be provoked there and
    // the test is skipped.
    if (::access(locked.c_str(), W_OK) == 0) GTEST_SKIP() << "this user may write into any folder";
    EXPECT_EQ(Problem({"--record", At("locked/run.rec")}),
              "--record: " + Quoted("locked/run.rec") + " cannot be written: the folder " + Quoted("locked") +
                  " refuses it (Permission denied)");
}

TEST_F(RunPaths, AReplayFillsANewOrEmptyDataFolderOnly) {
    { std::ofstream(_folder.Path() / "play.rec") << "x"; }
    std::filesystem::create_directories(_folder.Path() / "empty");
    EXPECT_EQ(Problem({"--replay", At("play.rec"), "--data-dir", At("empty")}), "");
    EXPECT_EQ(Problem({"--replay", At("play.rec"), "--data-dir", At("fresh")}), "");
    // The fixture's own folder already holds content, a-file and play.rec, so it serves as the
    // data folder that is not empty.
    EXPECT_EQ(
        Problem({"--replay", At("play.rec"), "--data-dir", _folder.Path().string()}),
        "--data-dir: \"" + _folder.Path().generic_string() +
            "\" is not empty; a replay starts from the save and preferences its recording carries and would overwrite what is there (name a new or empty folder, or leave out --data-dir)");
}

}  // namespace
