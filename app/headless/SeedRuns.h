#pragma once
// Headless runs of this program, one per seed from 1 to N, each from an empty save, a few at a
// time as processes of their own: what `packyard balance` and the editor's balance button run.
// Each run's summary, log and save folder stay in the runs folder. Nothing here waits: Poll
// starts and takes runs and returns at once, so a window can go on drawing.
//
//   SeedRuns runs({.program = self, .content = "content", .seconds = 3600, .runsDir = "balance/runs"}, 8);
//   while (!runs.Done()) { for (const SeedRun* r : runs.Poll()) Report(*r); Sleep(); }

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

struct SeedRunOptions {
    std::filesystem::path program;  // the packyard program
    std::filesystem::path content;  // the content folder the runs play
    double seconds = 0;             // game time of each run
    bool untilWin = false;          // end a run when it wins its first level
    std::filesystem::path runsDir;  // made when missing
};

struct SeedRun {
    enum class State { Waiting, Running, Done, Stuck, Failed };
    int seed = 0;
    std::filesystem::path summary, log, data;
    State state = State::Waiting;
    pid_t pid = -1;
};

class SeedRuns {
public:
    // The status a headless run ends with when it got stuck (see HeadlessRun.cpp).
    static constexpr int kStuckStatus = 3;

    // Prepares the runs (every save folder and summary of an earlier run of a seed is removed);
    // `parallel` at most run at once. Error() says what went wrong when the folder cannot be made.
    SeedRuns(SeedRunOptions options, int seeds, std::size_t parallel);
    // Stops what still runs.
    ~SeedRuns();
    SeedRuns(const SeedRuns&) = delete;
    SeedRuns& operator=(const SeedRuns&) = delete;

    const std::string& Error() const { return _error; }
    // Takes the runs that ended and starts waiting ones; the runs that ended in this call.
    std::vector<const SeedRun*> Poll();
    bool Done() const { return _finished == _runs.size(); }
    std::size_t Finished() const { return _finished; }
    const std::vector<SeedRun>& Runs() const { return _runs; }
    // Ends every run still going (they count as failed) and starts no more.
    void Stop();

    // The number of runs at once that uses the machine and leaves it usable.
    static std::size_t ParallelFor(int seeds);

private:
    bool Start(SeedRun& run);

    SeedRunOptions _options;
    std::size_t _parallel;
    std::vector<SeedRun> _runs;
    std::size_t _finished = 0;
    std::string _error;
};

const char* SeedRunStateName(SeedRun::State state);
