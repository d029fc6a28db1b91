/*
 * Runs the balance check from the command line and turns its outcome into an exit status. The
 * content is loaded once to show its errors, and the path of the running program is looked up to
 * start the seeds with. After that a single level goes through BalanceJob, while the whole content
 * goes straight to SeedRuns. Both ways poll in a loop with short sleeps, print progress as runs
 * end, and finish with the table and the plot's path.
 */
#include "app/headless/BalanceRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/cli/OutputFile.h"
#include "app/headless/BalanceJob.h"
#include "app/headless/BalancePlot.h"
#include "app/headless/BalanceTable.h"
#include "app/headless/SeedRuns.h"
#include "app/setup/WorldSetup.h"
#include "app/types/ContentTypes.h"
#include "engine/content/ContentFolder.h"
#include "engine/resources/ResourceStore.h"

namespace fs = std::filesystem;

namespace {
// One level alone: the balance job the editor's button runs, waited for here.
int RunLevelBalance(const CommandLine& line, const fs::path& program) {
    std::string error;
    std::unique_ptr<BalanceJob> job =
        BalanceJob::Start({program, engine::ReadContentFolder(line.contentDir).files, line.balanceLevel,
                           line.seeds, line.seconds, line.outDir},
                          error);
    if (!job) {
        std::fprintf(stderr, "packyard: balance --level: %s\n", error.c_str());
        return 2;
    }
    std::printf("balance: %s, %d run(s) of at most %.0f s of game time each, until it is won\n",
                line.balanceLevel.c_str(), line.seeds, line.seconds);
    // The count printed last, so a line appears only when it changes; two runs that end within the
    // same poll give one line, not two.
    std::size_t told = 0;
    for (BalanceProgress progress = job->Poll();; progress = job->Poll()) {
        if (progress.finished != told) {
            told = progress.finished;
            std::printf("  %zu of %zu run(s) ended\n", progress.finished, progress.total);
            // Output to a pipe or file is buffered in blocks, so without the flush the progress
            // could show up only at the end.
            std::fflush(stdout);
        }
        // Tested after the print, so the last count is told before the loop ends.
        if (progress.done) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const BalanceReport& report = *job->Report();
    std::printf("\n%s", report.table.c_str());
    for (const StuckRun& stuck : report.level.stuck)
        std::printf("stuck: seed %d, %.0f s into the level: the autopilot was %s\n", stuck.seed,
                    stuck.secondsIntoLevel, stuck.doing.c_str());
    for (int seed : report.failed) std::printf("failed: seed %d (see its log)\n", seed);
    if (report.cannotWin) std::printf("%s: no run won it\n", report.level.name.c_str());
    std::printf("plot: %s\n%.1f s for %d run(s)\n", report.plot.c_str(), report.wallSeconds, line.seeds);
    // One bad run is enough for a 1: if three of four seeds win and the fourth gets stuck, the
    // level can be won, yet the status is 1.
    return report.cannotWin || !report.level.stuck.empty() || !report.failed.empty() ? 1 : 0;
}
}  // namespace

int RunBalance(const CommandLine& line) {
    std::error_code ec;
    if (!fs::is_directory(line.contentDir, ec)) {
        std::fprintf(stderr, "packyard: --content: \"%s\" is not a folder\n", line.contentDir.c_str());
        return 2;
    }
    // Every seed would stop on the same broken file, and say so only in its own log: the
    // content is loaded once here first, and its errors shown.
    {
        // The types are registered ahead of the load. The store goes away with this block, since
        // the runs are processes of their own and load the content themselves.
        RegisterContentTypes();
        engine::ResourceStore store;
        const engine::ContentReport report = engine::LoadContentFolder(line.contentDir, store);
        if (!report.Ok()) {
            PrintContentErrors(report, line.contentDir);
            return 1;
        }
    }
    const fs::path runsDir = line.outDir / "runs";
    // On Linux this link leads to the running executable, so the seeds use this same program even
    // when it was started by a bare name through PATH.
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        std::fprintf(stderr, "packyard: balance cannot find its own program (%s)\n", ec.message().c_str());
        return 2;
    }

    // Branches off only here, so that both ways share the checks above.
    if (!line.balanceLevel.empty()) return RunLevelBalance(line, program);

    const std::size_t parallel = SeedRuns::ParallelFor(line.seeds);
    SeedRuns runs({program, line.contentDir, line.seconds, false, runsDir}, line.seeds, parallel);
    if (!runs.Error().empty()) {
        std::fprintf(stderr, "packyard: --out: %s\n", runs.Error().c_str());
        return 2;
    }
    std::printf("balance: %d run(s) of %.0f s of game time on %s, %zu at a time\n", line.seeds, line.seconds,
                line.contentDir.c_str(), parallel);
    std::fflush(stdout);
    while (!runs.Done()) {
        for (const SeedRun* run : runs.Poll()) {
            std::printf("  seed %d: %s\n", run->seed,
                        run->state == SeedRun::State::Done    ? "done"
                        : run->state == SeedRun::State::Stuck ? "stuck (see its log)"
                                                              : "failed (see its log)");
            std::fflush(stdout);
        }
        // Asked again after the poll, so there is no sleep once the last run has ended. The pause
        // keeps the loop from taking up a whole core.
        if (!runs.Done()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    // Filled after all runs have ended and in the order of Runs(), not in the order they finished,
    // so timing does not change the order of the table's rows.
    BalanceTable table;
    for (const SeedRun& run : runs.Runs()) table.Add(run);
    std::printf("\n%s", table.Text().c_str());
    const std::vector<BalancePanel> panels = table.Panels();
    const fs::path plot = line.outDir / "money.svg";
    // The table is already printed at this point, so a plot that cannot be written costs only the
    // picture and a status of 1.
    if (std::string error = WriteOutputFile(plot, BalancePlotSvg(panels)); !error.empty()) {
        std::fprintf(stderr, "packyard: %s\n", error.c_str());
        return 1;
    }
    std::printf("plot: %s\n", plot.c_str());
    // Stuck and failed runs count alike here: either one turns the status to 1, though the table
    // and plot are still made.
    const bool allWell = std::all_of(runs.Runs().begin(), runs.Runs().end(),
                                     [](const SeedRun& r) { return r.state == SeedRun::State::Done; });
    return allWell ? 0 : 1;
}
