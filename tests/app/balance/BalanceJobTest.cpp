// Balance at a button: one level over a few seeds in processes of their own, progress that can be
// polled, the level's row and money over time as data, and a level that cannot be won flagged
// with where the autopilot got stuck.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/headless/BalanceJob.h"
#include "engine/content/ContentFolder.h"
#include "tests/support/TempFolder.h"

namespace {

// Runs balance jobs on the stock content, held in memory, and checks what they report. A test
// reads the files, may edit them with Replace, hands them to BalanceJob::Start, lets RunToTheEnd
// poll until the job is done and then reads the report. A refused start gives an empty job and a
// message in the error string. The temp folder is declared before the job, so it is destroyed
// after it.
std::vector<engine::ContentFile> StockFiles() {
    return engine::ReadContentFolder(std::filesystem::path(PACKYARD_SOURCE_DIR) / "content").files;
}

// Changes the first match in the file whose path is exactly the one given. It returns nothing
// because ASSERT_NE needs a void function; a failed assert leaves this helper, not the calling
// test.
void Replace(std::vector<engine::ContentFile>& files, const std::string& path, const std::string& from,
             const std::string& to) {
    for (engine::ContentFile& f : files)
        if (f.path == path) {
            const std::size_t at = f.text.find(from);
            // Without a match, replace at npos would throw.
            ASSERT_NE(at, std::string::npos) << from;
            f.text.replace(at, from.size(), to);
        }
}

// Returns only once Poll says done. Callers keep the job alive while they read the report, since
// they hold a reference and no copy.
const BalanceReport& RunToTheEnd(BalanceJob& job) {
    std::size_t seen = 0;
    for (BalanceProgress p = job.Poll(); !p.done; p = job.Poll()) {
        EXPECT_GE(p.finished, seen);  // progress never goes back
        seen = p.finished;
        EXPECT_EQ(p.total, p.runs.size());
        // Gives the processor away between polls instead of spinning.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(job.Report());
    return *job.Report();
}

TEST(BalanceJob, PlaysTheLevelFirstOverEachSeedAndReportsItsRow) {
    TempFolder temp;
    std::string error;
    auto job = BalanceJob::Start({.program = PACKYARD_PROGRAM,
                                  .content = StockFiles(),
                                  .level = "levels/Level2",
                                  .seeds = 2,
                                  .seconds = 1800,
                                  .outDir = temp.Path()},
                                 error);
    ASSERT_TRUE(job) << error;
    // Asked before the first poll: a job that has just started has no report yet.
    EXPECT_FALSE(job->Report());
    const BalanceReport& report = RunToTheEnd(*job);
    EXPECT_TRUE(report.failed.empty());
    EXPECT_EQ(report.level.name, "Level2");
    EXPECT_EQ(report.level.runs, 2);
    EXPECT_FALSE(report.cannotWin);
    // One entry for each of the two seeds, which means both runs won; that fits the empty stuck
    // list below.
    EXPECT_EQ(report.level.secondsToWin.size(), 2u);
    EXPECT_TRUE(report.level.stuck.empty());
    ASSERT_EQ(report.level.moneyOverTime.size(), 2u);
    EXPECT_FALSE(report.level.moneyOverTime[0].moneyOverTime.empty());
    EXPECT_NE(report.table.find("Level2"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(report.plot));
}

TEST(BalanceJob, ALevelWithoutIncomeCannotBeWonAndSaysWhereTheAutopilotGotStuck) {
    TempFolder temp;
    std::vector<engine::ContentFile> files = StockFiles();
    // The edited level, unsaved: its item station is off, so nothing is ever unloaded.
    Replace(files, "levels/Level1.json",
            R"({"instance": "templates/stations/ItemStation", "id": "itemStation",)",
            R"({"instance": "templates/stations/ItemStation", "id": "itemStation", "active": false,)");
    std::string error;
    auto job = BalanceJob::Start({.program = PACKYARD_PROGRAM,
                                  .content = files,
                                  .level = "levels/Level1",
                                  .seeds = 1,
                                  .seconds = 900,
                                  .outDir = temp.Path()},
                                 error);
    ASSERT_TRUE(job) << error;
    const BalanceReport& report = RunToTheEnd(*job);
    EXPECT_TRUE(report.cannotWin);
    ASSERT_EQ(report.level.stuck.size(), 1u);
    // A job of one seed numbers it 1, so seeds do not count from 0.
    EXPECT_EQ(report.level.stuck[0].seed, 1);
    EXPECT_GT(report.level.stuck[0].secondsIntoLevel, 120);
    // Matches only up to the bracket, so the coordinates may change.
    EXPECT_NE(report.level.stuck[0].doing.find(", the player standing at ("), std::string::npos)
        << report.level.stuck[0].doing;
}

TEST(BalanceJob, RefusesALevelTheContentDoesNotHave) {
    TempFolder temp;
    std::string error;
    EXPECT_FALSE(BalanceJob::Start({.program = PACKYARD_PROGRAM,
                                    .content = StockFiles(),
                                    .level = "levels/Level9",
                                    .seeds = 1,
                                    .seconds = 60,
                                    .outDir = temp.Path()},
                                   error));
    // The message quotes the level as it was asked for.
    EXPECT_EQ(error, "\"levels/Level9\" is no level of the content");
}

}  // namespace
