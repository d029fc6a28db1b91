#include "app/headless/BalanceRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/cli/OutputFile.h"
#include "app/headless/BalancePlot.h"
#include "app/setup/WorldSetup.h"
#include "app/types/ContentTypes.h"
#include "engine/content/ContentFolder.h"
#include "engine/resources/ResourceStore.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The status a headless run ends with when it got stuck (see HeadlessRun.cpp).
constexpr int kStuckStatus = 3;

struct SeedRun {
    int seed = 0;
    fs::path summary, log, data;
    pid_t pid = -1;
    int status = -1;
};

struct LevelRow {
    std::vector<double> secondsToWin;
    std::vector<int> moneyEarned;
    std::vector<int> drones;
    int runs = 0;
    int stuck = 0;
    BalancePanel panel;
};

// Starts one headless run of this program with its output in the run's log; false when it
// cannot be started.
bool Start(SeedRun& run, const fs::path& program, const CommandLine& line) {
    const std::vector<std::string> args = {program.string(), "--headless",
                                           "--seconds",      std::to_string(line.seconds),
                                           "--seed",         std::to_string(run.seed),
                                           "--content",      line.contentDir.string(),
                                           "--data-dir",     run.data.string(),
                                           "--summary",      run.summary.string()};
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, run.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawn(&run.pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0;
}

int Finish(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

template <class T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string Minutes(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", static_cast<int>(seconds) / 60,
                  static_cast<int>(seconds) % 60);
    return text;
}

// Each run's first play of each level, in the order the levels were first played.
void Collect(const SeedRun& run, std::vector<std::string>& order, std::map<std::string, LevelRow>& rows) {
    std::ifstream in(run.summary);
    const nlohmann::json summary = nlohmann::json::parse(in, nullptr, false);
    if (summary.is_discarded() || !summary.contains("levels")) return;
    std::set<std::string> seen;
    const nlohmann::json& levels = summary["levels"];
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const nlohmann::json& level = levels[i];
        const std::string name = level.value("name", "?");
        if (!seen.insert(name).second) continue;
        if (!rows.count(name)) order.push_back(name);
        LevelRow& row = rows[name];
        row.panel.level = name;
        ++row.runs;
        if (!level["secondsToWin"].is_null()) row.secondsToWin.push_back(level["secondsToWin"].get<double>());
        row.moneyEarned.push_back(level.value("moneyEarned", 0));
        row.drones.push_back(level.value("drones", 0));
        if (i + 1 == levels.size() && run.status == kStuckStatus) ++row.stuck;
        BalanceSeries series{run.seed, {}};
        for (const nlohmann::json& point : level["moneyOverTime"])
            series.moneyOverTime.emplace_back(point[0].get<double>(), point[1].get<int>());
        row.panel.runs.push_back(std::move(series));
    }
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
        RegisterContentTypes();
        engine::ResourceStore store;
        const engine::ContentReport report = engine::LoadContentFolder(line.contentDir, store);
        if (!report.Ok()) {
            PrintContentErrors(report, line.contentDir);
            return 1;
        }
    }
    const fs::path runsDir = line.outDir / "runs";
    fs::create_directories(runsDir, ec);
    if (ec || !fs::is_directory(runsDir)) {
        std::fprintf(stderr, "packyard: --out: cannot make \"%s\" (%s)\n", runsDir.c_str(),
                     ec.message().c_str());
        return 2;
    }
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        std::fprintf(stderr, "packyard: balance cannot find its own program (%s)\n", ec.message().c_str());
        return 2;
    }

    std::vector<SeedRun> runs;
    for (int seed = 1; seed <= line.seeds; ++seed) {
        const std::string name = "seed-" + std::to_string(seed);
        SeedRun run{seed, runsDir / (name + ".json"), runsDir / (name + ".log"), runsDir / (name + "-data")};
        // Every run starts from an empty save.
        fs::remove_all(run.data, ec);
        fs::remove(run.summary, ec);
        runs.push_back(run);
    }
    // A few at a time: enough to use the machine, few enough to leave it usable.
    const std::size_t parallel =
        std::max<std::size_t>(1, std::min<std::size_t>({std::thread::hardware_concurrency(), 4,
                                                        static_cast<std::size_t>(line.seeds)}));
    std::printf("balance: %d run(s) of %.0f s of game time on %s, %zu at a time\n", line.seeds, line.seconds,
                line.contentDir.c_str(), parallel);
    std::fflush(stdout);
    std::size_t next = 0, done = 0;
    std::vector<SeedRun*> running;
    while (done < runs.size()) {
        while (next < runs.size() && running.size() < parallel) {
            SeedRun& run = runs[next++];
            if (!Start(run, program, line)) {
                std::fprintf(stderr, "packyard: cannot start the run of seed %d\n", run.seed);
                ++done;
                continue;
            }
            running.push_back(&run);
        }
        if (running.empty()) break;
        SeedRun* first = running.front();
        first->status = Finish(first->pid);
        running.erase(running.begin());
        ++done;
        std::printf("  seed %d: %s\n", first->seed,
                    first->status == 0              ? "done"
                    : first->status == kStuckStatus ? "stuck (see its log)"
                                                    : "failed (see its log)");
        std::fflush(stdout);
    }

    std::vector<std::string> order;
    std::map<std::string, LevelRow> rows;
    for (const SeedRun& run : runs) Collect(run, order, rows);
    std::printf("\n%-12s %5s %5s %8s %8s %8s %8s %7s %6s\n", "level", "runs", "won", "min", "median", "max",
                "money", "drones", "stuck");
    std::vector<BalancePanel> panels;
    for (const std::string& name : order) {
        LevelRow& row = rows[name];
        const bool any = !row.secondsToWin.empty();
        std::printf(
            "%-12s %5d %5zu %8s %8s %8s %8d %7d %6d\n", name.c_str(), row.runs, row.secondsToWin.size(),
            any ? Minutes(*std::min_element(row.secondsToWin.begin(), row.secondsToWin.end())).c_str() : "-",
            any ? Minutes(Median(row.secondsToWin)).c_str() : "-",
            any ? Minutes(*std::max_element(row.secondsToWin.begin(), row.secondsToWin.end())).c_str() : "-",
            Median(row.moneyEarned), Median(row.drones), row.stuck);
        panels.push_back(std::move(row.panel));
    }
    std::printf("(time to win in minutes of game time; money and drones are medians)\n");
    const fs::path plot = line.outDir / "money.svg";
    if (std::string error = WriteOutputFile(plot, BalancePlotSvg(panels)); !error.empty()) {
        std::fprintf(stderr, "packyard: %s\n", error.c_str());
        return 1;
    }
    std::printf("plot: %s\n", plot.c_str());
    const bool allWell =
        std::all_of(runs.begin(), runs.end(), [](const SeedRun& r) { return r.status == 0; });
    return allWell ? 0 : 1;
}
