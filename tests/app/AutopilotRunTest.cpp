// The autopilot on the stock content, end to end: it wins the first level from an empty save
// and goes on to the next, the same seed plays the same game, a recorded autopilot run
// replays to the same world, a run stopped part-way and resumed reaches the same level, and
// a game in which nothing can happen is reported stuck.
//
// Bounds are game time, counted in frames, so a slow machine passes as well as a fast one.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "app/cli/CommandLine.h"
#include "app/headless/HeadlessRun.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
const fs::path kContent = fs::path(PACKYARD_SOURCE_DIR) / "content";

// The first level takes about three minutes of game time on the stock content.
constexpr const char* kFirstLevelBound = "420";

class AutopilotRunTest : public testing::Test {
protected:
    void SetUp() override { fs::create_directories(_folder.Path()); }
    std::string Path(const std::string& name) const { return (_folder.Path() / name).string(); }

    int Run(std::vector<std::string> args, const fs::path& content = kContent) {
        args.insert(args.begin(), {"--headless", "--content", content.string()});
        ParseResult parsed = ParseCommandLine(args);
        EXPECT_TRUE(parsed.line) << parsed.error;
        return parsed.line ? RunHeadless(*parsed.line) : -1;
    }
    nlohmann::json Summary(const std::string& name) const {
        std::ifstream in(Path(name));
        return nlohmann::json::parse(in);
    }
    TempFolder _folder;
};

TEST_F(AutopilotRunTest, WinsTheFirstLevelAndGoesOnToTheNext) {
    ASSERT_EQ(Run({"--seconds", kFirstLevelBound, "--data-dir", Path("data"), "--summary", Path("s.json")}),
              0);
    const nlohmann::json s = Summary("s.json");
    ASSERT_GE(s["levels"].size(), 2u) << s.dump(2);
    EXPECT_EQ(s["levels"][0]["number"], 1);
    EXPECT_FALSE(s["levels"][0]["secondsToWin"].is_null());
    // The next level began because the autopilot pressed "next level" on the win panel.
    EXPECT_EQ(s["levels"][1]["number"], 2);
    EXPECT_GE(s["levelsWon"], 1);
    EXPECT_GT(s["itemsUnloaded"], 0);
    EXPECT_GT(s["boxesShipped"], 0);
    EXPECT_EQ(s["droppedPhysicsSeconds"], 0.0) << "headless frames never reach the physics step cap";
}

TEST_F(AutopilotRunTest, TheSameSeedPlaysTheSameGameAndAnotherSeedAnother) {
    for (const char* run : {"a", "b"})
        ASSERT_EQ(Run({"--seconds", "40", "--seed", "9", "--data-dir", Path(std::string(run) + "-data"),
                       "--summary", Path(std::string(run) + ".json")}),
                  0);
    ASSERT_EQ(
        Run({"--seconds", "40", "--seed", "10", "--data-dir", Path("c-data"), "--summary", Path("c.json")}),
        0);
    EXPECT_EQ(Summary("a.json")["worldHash"], Summary("b.json")["worldHash"]);
    EXPECT_NE(Summary("a.json")["worldHash"], Summary("c.json")["worldHash"]);
}

TEST_F(AutopilotRunTest, ARecordedAutopilotRunThroughAWinReplaysToTheSameWorld) {
    ASSERT_EQ(Run({"--seconds", kFirstLevelBound, "--data-dir", Path("a"), "--record", Path("run.rec"),
                   "--summary", Path("recorded.json")}),
              0);
    ASSERT_GE(Summary("recorded.json")["levelsWon"], 1)
        << "the recording should cover a win and a level change";
    ASSERT_EQ(Run({"--data-dir", Path("b"), "--replay", Path("run.rec"), "--summary", Path("replayed.json")}),
              0);
    EXPECT_EQ(Summary("replayed.json")["worldHash"], Summary("recorded.json")["worldHash"]);
}

TEST_F(AutopilotRunTest, AStoppedAndResumedRunReachesTheSameLevel) {
    ASSERT_EQ(Run({"--seconds", "60", "--data-dir", Path("resumed")}), 0);
    ASSERT_EQ(Run({"--seconds", "240", "--data-dir", Path("resumed"), "--summary", Path("resumed.json")}), 0);
    ASSERT_EQ(Run({"--seconds", "300", "--data-dir", Path("straight"), "--summary", Path("straight.json")}),
              0);
    const nlohmann::json resumed = Summary("resumed.json"), straight = Summary("straight.json");
    EXPECT_EQ(resumed["levels"].back()["number"], straight["levels"].back()["number"]);
    EXPECT_EQ(resumed["level"], straight["level"]);
}

TEST_F(AutopilotRunTest, AGameWhereNothingCanHappenIsReportedStuck) {
    // A character that cannot walk picks nothing up and earns nothing.
    const fs::path frozen = _folder.Path() / "content";
    fs::copy(kContent, frozen, fs::copy_options::recursive);
    {
        std::ofstream(frozen / "settings" / "PlayerMovement.json")
            << R"({"type": "SPlayerMovementSettings", "fields": {"MoveSpeed": 0, "RotationSpeed": 12}})";
    }
    testing::internal::CaptureStdout();
    const int status =
        Run({"--seconds", "600", "--data-dir", Path("data"), "--summary", Path("s.json")}, frozen);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 3);
    EXPECT_TRUE(std::regex_search(out, std::regex("stuck: .* for 120 s of game time .*the autopilot was ")))
        << out;
    const nlohmann::json s = Summary("s.json");
    EXPECT_FALSE(s["stuck"].is_null());
    EXPECT_LT(s["gameSeconds"].get<double>(), 600.0);
}

}  // namespace
