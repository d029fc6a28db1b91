#include <gtest/gtest.h>

#include <fstream>

#include "app/cli/CommandLine.h"

namespace {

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

    r = ParseCommandLine(
        {"--headless", "--no-autopilot", "--replay", "a.rec", "--summary", "s.json", "--speed", "0"});
    ASSERT_TRUE(r.line) << r.error;
    EXPECT_FALSE(r.line->autopilot);
    EXPECT_EQ(r.line->replayFile, std::filesystem::path("a.rec"));
    EXPECT_EQ(r.line->summaryFile, std::filesystem::path("s.json"));
    EXPECT_EQ(r.line->speed, 0.0);

    r = ParseCommandLine({"--screenshot", "shot.png", "--seconds", "2"});
    ASSERT_TRUE(r.line) << r.error;
    EXPECT_EQ(r.line->mode, CommandLine::Mode::Window);
    EXPECT_EQ(r.line->screenshotFile, std::filesystem::path("shot.png"));
    EXPECT_FALSE(r.line->dev);

    r = ParseCommandLine({"--dev"});
    ASSERT_TRUE(r.line) << r.error;
    EXPECT_TRUE(r.line->dev);
}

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
    EXPECT_EQ(ParseCommandLine({"check", "a", "b"}).error, "check takes one content folder, got 2");
}

struct BadCase {
    std::vector<std::string> args;
    std::string error;
};

class BadCommandLine : public testing::TestWithParam<BadCase> {};

TEST_P(BadCommandLine, NamesTheArgument) {
    ParseResult r = ParseCommandLine(GetParam().args);
    EXPECT_FALSE(r.line);
    EXPECT_EQ(r.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadCommandLine,
    testing::Values(
        BadCase{{"--fast"}, "unknown argument \"--fast\""}, BadCase{{"--seconds"}, "--seconds needs a value"},
        BadCase{{"--seconds", "-1"},
                "--seconds wants a number of seconds above 0 and at most 604800 (a week), got \"-1\""},
        BadCase{{"--seconds", "inf"},
                "--seconds wants a number of seconds above 0 and at most 604800 (a week), got \"inf\""},
        BadCase{{"--seconds", "1e300"},
                "--seconds wants a number of seconds above 0 and at most 604800 (a week), got \"1e300\""},
        BadCase{{"--seconds", "3x"},
                "--seconds wants a number of seconds above 0 and at most 604800 (a week), got \"3x\""},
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

TEST(CommandLineTest, BalanceReadsItsFlags) {
    ParseResult r = ParseCommandLine({"balance"});
    ASSERT_TRUE(r.line) << r.error;
    EXPECT_EQ(r.line->mode, CommandLine::Mode::Balance);
    EXPECT_EQ(r.line->seeds, 8);
    EXPECT_EQ(r.line->seconds, CommandLine::BalanceSeconds);
    r = ParseCommandLine({"balance", "--seeds", "3", "--out", "o", "--seconds", "60", "--content", "c"});
    ASSERT_TRUE(r.line) << r.error;
    EXPECT_EQ(r.line->seeds, 3);
    EXPECT_EQ(r.line->outDir, std::filesystem::path("o"));
    EXPECT_EQ(r.line->seconds, 60.0);
    EXPECT_EQ(r.line->contentDir, std::filesystem::path("c"));
}

TEST(CommandLineTest, RunPathsAreCheckedBeforeAWorldExists) {
    const std::filesystem::path folder = testing::TempDir() + "/packyard-paths";
    std::filesystem::create_directories(folder / "content");
    { std::ofstream(folder / "a-file") << "x"; }
    auto problem = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {"--headless", "--content", (folder / "content").string()});
        return CheckRunPaths(*ParseCommandLine(args).line);
    };
    EXPECT_EQ(problem({}), "");
    EXPECT_EQ(problem({"--data-dir", (folder / "new").string()}), "");  // made at start
    EXPECT_EQ(problem({"--data-dir", (folder / "a-file").string()}),
              "--data-dir: \"" + (folder / "a-file").generic_string() + "\" is a file, not a folder");
    EXPECT_EQ(problem({"--replay", (folder / "missing.rec").string()}),
              "--replay: \"" + (folder / "missing.rec").generic_string() + "\" is not a file");
    EXPECT_EQ(problem({"--summary", folder.string()}),
              "\"" + folder.generic_string() + "\" is a folder; an output file was expected");
    EXPECT_EQ(CheckRunPaths(*ParseCommandLine({"--headless", "--content", (folder / "none").string()}).line),
              "--content: \"" + (folder / "none").generic_string() + "\" is not a folder");
}

}  // namespace
