#pragma once
// Balance at a button: the headless balance run for one level, over a few seeds, in the
// background. The level is played from an empty save by the autopilot, each seed a process of
// its own (SeedRuns), until it is won, the autopilot gets stuck or the game time runs out. The
// content played is the one given (the editor's, unsaved edits included), written to a folder of
// the job's own with the level first in the level manager's list. Poll() never waits, so the
// window goes on drawing a progress bar; once done, Report() has the table row and the money
// over time of every seed as data, and says when the autopilot could not win the level and
// where it got stuck.
//
//   std::string error;
//   auto job = BalanceJob::Start({.program = packyard, .content = files, .level = "levels/Level4",
//                                 .outDir = "balance/Level4"}, error);
//   while (!job->Poll().done) DrawProgress(job->Poll());
//   const BalanceReport& report = *job->Report();

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/headless/BalanceTable.h"
#include "app/headless/SeedRuns.h"
#include "engine/content/ContentFile.h"

struct BalanceJobOptions {
    std::filesystem::path program;             // the packyard program
    std::vector<engine::ContentFile> content;  // every content file (paths inside the folder)
    std::string level;                         // the level's asset path, "levels/Level4"
    int seeds = 4;
    double seconds = 1800;         // game time a run may take at the most
    std::filesystem::path outDir;  // the job's content, runs and plot
};

struct BalanceProgress {
    std::size_t finished = 0;
    std::size_t total = 0;
    std::vector<SeedRun::State> runs;  // by seed, from 1
    bool done = false;
};

struct BalanceReport {
    // The level's row: runs, wins and their times, money, drones, stuck runs, money over time.
    BalanceLevel level;
    // No run won the level.
    bool cannotWin = false;
    // Seeds whose run failed (a crash, a run that could not start): see their logs.
    std::vector<int> failed;
    std::string table;           // as `packyard balance` prints it
    std::filesystem::path plot;  // money over time, money.svg
    double wallSeconds = 0;      // from the start to the last run's end
};

class BalanceJob {
public:
    // Null and `error` when the level is not in the content or the folder cannot be written.
    static std::unique_ptr<BalanceJob> Start(BalanceJobOptions options, std::string& error);
    ~BalanceJob();

    // Takes the runs that ended, starts waiting ones, and makes the report after the last.
    BalanceProgress Poll();
    // Once the last run ended; null before.
    const BalanceReport* Report() const { return _report ? &*_report : nullptr; }
    // Ends the runs still going; the job is done, without a report.
    void Cancel();

private:
    BalanceJob(BalanceJobOptions options, std::unique_ptr<SeedRuns> runs);
    void MakeReport();

    BalanceJobOptions _options;
    std::unique_ptr<SeedRuns> _runs;
    std::optional<BalanceReport> _report;
    bool _cancelled = false;
    double _started = 0;
};
