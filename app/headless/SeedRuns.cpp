/*
 * Plays the same content once per seed, each run in a child process with its own data folder, log
 * and summary file. The constructor prepares the folders and the list of waiting runs but starts
 * nothing. The caller has to keep calling Poll, which collects ended children and fills the free
 * places with waiting runs. A run moves from Waiting through Running to an end state, and
 * _finished goes up once as it gets there.
 */
#include "app/headless/SeedRuns.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

extern char** environ;

namespace fs = std::filesystem;

const char* SeedRunStateName(SeedRun::State state) {
    switch (state) {
        case SeedRun::State::Waiting:
            return "waiting";
        case SeedRun::State::Running:
            return "running";
        case SeedRun::State::Done:
            return "done";
        case SeedRun::State::Stuck:
            return "stuck";
        case SeedRun::State::Failed:
            return "failed";
    }
    return "?";
}

std::size_t SeedRuns::ParallelFor(int seeds) {
    // hardware_concurrency may be 0 when unknown, hence the lower bound of 1. With 8 threads, 3
    // seeds give 3 and 10 seeds give 4.
    return std::max<std::size_t>(
        1, std::min<std::size_t>({std::thread::hardware_concurrency(), 4, static_cast<std::size_t>(seeds)}));
}

SeedRuns::SeedRuns(SeedRunOptions options, int seeds, std::size_t parallel)
    : _options(std::move(options)), _parallel(std::max<std::size_t>(1, parallel)) {
    std::error_code ec;
    fs::create_directories(_options.runsDir, ec);
    if (ec || !fs::is_directory(_options.runsDir)) {
        // The list of runs stays empty after this, so Poll has nothing to start.
        _error = "cannot make \"" + _options.runsDir.string() + "\" (" + ec.message() + ")";
        return;
    }
    for (int seed = 1; seed <= seeds; ++seed) {
        const std::string name = "seed-" + std::to_string(seed);
        SeedRun run{seed, _options.runsDir / (name + ".json"), _options.runsDir / (name + ".log"),
                    _options.runsDir / (name + "-data")};
        // Every run starts from an empty save.
        fs::remove_all(run.data, ec);
        // A run writes its summary only at its end, so an old file left here could pass for the
        // result of a run that failed.
        fs::remove(run.summary, ec);
        _runs.push_back(run);
    }
}

SeedRuns::~SeedRuns() {
    Stop();
}

bool SeedRuns::Start(SeedRun& run) {
    std::vector<std::string> args = {_options.program.string(),
                                     "--headless",
                                     "--seconds",
                                     std::to_string(_options.seconds),
                                     "--seed",
                                     std::to_string(run.seed),
                                     "--content",
                                     _options.content.string(),
                                     "--data-dir",
                                     run.data.string(),
                                     "--summary",
                                     run.summary.string()};
    if (_options.untilWin) args.push_back("--until-win");
    // The pointers lead into args, so args must be complete before they are taken and outlive the
    // spawn. No shell is involved, so paths with spaces arrive as they are.
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, run.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // Must come after the open, so that errors go to the log as well. Both streams then share one
    // file position and do not overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // Does not search PATH, so the program must be given as a path. Failure comes back as the
    // return value, not through errno.
    const int error =
        posix_spawn(&run.pid, _options.program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0;
}

// Returns the runs that ended since the last call, including those that could not be started. The
// pointers lead into _runs.
std::vector<const SeedRun*> SeedRuns::Poll() {
    std::vector<const SeedRun*> ended;
    std::size_t running = 0;
    for (SeedRun& run : _runs) {
        if (run.state != SeedRun::State::Running) continue;
        int status = 0;
        const pid_t done = ::waitpid(run.pid, &status, WNOHANG);
        // Zero means the child is still running; an interrupted call is simply asked again at the
        // next Poll.
        if (done == 0 || (done < 0 && errno == EINTR)) {
            ++running;
            continue;
        }
        // A child ended by a signal has no exit status and becomes -1, which counts as failed.
        const int code = done > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.state = code == 0              ? SeedRun::State::Done
                    : code == kStuckStatus ? SeedRun::State::Stuck
                                           : SeedRun::State::Failed;
        run.pid = -1;
        ++_finished;
        ended.push_back(&run);
    }
    // Comes after the collecting, so a place freed in this call is filled at once: with two
    // allowed and one just ended, one waiting run starts.
    for (SeedRun& run : _runs) {
        if (running >= _parallel) break;
        if (run.state != SeedRun::State::Waiting) continue;
        if (Start(run)) {
            run.state = SeedRun::State::Running;
            ++running;
        } else {
            // Takes no place, so the loop goes on to the next waiting run.
            run.state = SeedRun::State::Failed;
            ++_finished;
            ended.push_back(&run);
        }
    }
    return ended;
}

void SeedRuns::Stop() {
    for (SeedRun& run : _runs) {
        if (run.state == SeedRun::State::Running) {
            ::kill(run.pid, SIGTERM);
            int status = 0;
            // Waits until the child is really gone, so no zombie is left; a signal to this process
            // only restarts the wait.
            while (::waitpid(run.pid, &status, 0) < 0 && errno == EINTR) {
            }
            run.pid = -1;
        }
        // Runs just killed are still marked Running and are closed here with the waiting ones. A
        // second Stop, such as the destructor's, then finds nothing to do.
        if (run.state == SeedRun::State::Running || run.state == SeedRun::State::Waiting) {
            run.state = SeedRun::State::Failed;
            ++_finished;
        }
    }
}
