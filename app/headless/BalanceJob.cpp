/*
 * Runs the balance check of one level over several seeds. Start writes a copy of the content with
 * the level put first in the scene's list and sets up the runs on that copy. The caller then keeps
 * calling Poll until it says done; the Poll that sees the last run end builds the report from the
 * summaries the runs left. Cancel stops the runs and keeps Poll from making a report.
 */
#include "app/headless/BalanceJob.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "app/cli/OutputFile.h"
#include "app/headless/BalancePlot.h"
#include "engine/content/ContentPaths.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::ordered_json;

// Read from the steady clock, so a change of the system time cannot distort a duration. Only the
// difference between two readings means anything.
double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The level manager's list with `level` first, the others after it as they were: the run
// starts on it from an empty save.
bool PutLevelFirst(ordered_json& node, const std::string& level) {
    // The node's own components are searched before its children, and the search ends at the first
    // level manager that has fields.
    if (auto components = node.find("components"); components != node.end() && components->is_array())
        for (ordered_json& c : *components) {
            if (c.value("type", "") != "LevelManager" || !c.contains("fields")) continue;
            // Indexing adds a missing "levels" as null, which the next line turns into an empty
            // list.
            ordered_json& levels = c["fields"]["levels"];
            if (!levels.is_array()) levels = ordered_json::array();
            // With A, B, C in the list, asking for B gives B, A, C. A level that was not listed is
            // added in front.
            ordered_json reordered = ordered_json::array({level});
            for (const ordered_json& l : levels)
                if (l != level) reordered.push_back(l);
            levels = std::move(reordered);
            return true;
        }
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (ordered_json& child : *children)
            if (PutLevelFirst(child, level)) return true;
    return false;
}
}  // namespace

std::unique_ptr<BalanceJob> BalanceJob::Start(BalanceJobOptions options, std::string& error) {
    const std::string levelFile = engine::FileOfAssetPath(options.level);
    bool hasLevel = false;
    for (const engine::ContentFile& f : options.content) hasLevel = hasLevel || f.path == levelFile;
    if (!hasLevel || engine::KindOfContentFile(levelFile) != engine::ContentKind::Level) {
        error = "\"" + options.level + "\" is no level of the content";
        return nullptr;
    }
    const fs::path content = options.outDir / "content";
    std::error_code ec;
    // What an earlier job left is cleared first, so that files no longer in the content are not
    // played along with the new ones.
    fs::remove_all(content, ec);
    bool listed = false;
    for (const engine::ContentFile& f : options.content) {
        std::string text = f.text;
        if (f.path == "scene.json") {
            // With exceptions off, broken JSON gives a value that is no object; `listed` then
            // stays false and the check after the loop turns the job down.
            ordered_json scene = ordered_json::parse(f.text, nullptr, false);
            if (scene.is_object() && scene.contains("nodes"))
                for (ordered_json& node : scene["nodes"])
                    if (!listed) listed = PutLevelFirst(node, options.level);
            text = scene.dump(2) + "\n";
        }
        if (std::string problem = WriteOutputFile(content / f.path, text); !problem.empty()) {
            error = problem;
            return nullptr;
        }
    }
    if (!listed) {
        error = "the main scene has no LevelManager to play \"" + options.level + "\"";
        return nullptr;
    }
    auto runs = std::make_unique<SeedRuns>(
        SeedRunOptions{options.program, content, options.seconds, true, options.outDir / "runs"},
        options.seeds, SeedRuns::ParallelFor(options.seeds));
    if (!runs->Error().empty()) {
        error = runs->Error();
        return nullptr;
    }
    return std::unique_ptr<BalanceJob>(new BalanceJob(std::move(options), std::move(runs)));
}

BalanceJob::BalanceJob(BalanceJobOptions options, std::unique_ptr<SeedRuns> runs)
    : _options(std::move(options)), _runs(std::move(runs)), _started(Now()) {
    _runs->Poll();
}

BalanceJob::~BalanceJob() = default;

BalanceProgress BalanceJob::Poll() {
    // Once the runs are done this block is skipped, so later calls only repeat the final progress
    // and do not make the report again.
    if (!_runs->Done()) {
        _runs->Poll();
        if (_runs->Done() && !_cancelled) MakeReport();
    }
    BalanceProgress progress{_runs->Finished(), _runs->Runs().size(), {}, _runs->Done()};
    for (const SeedRun& run : _runs->Runs()) progress.runs.push_back(run.state);
    return progress;
}

void BalanceJob::Cancel() {
    _cancelled = true;
    _runs->Stop();
}

void BalanceJob::MakeReport() {
    BalanceTable table;
    BalanceReport report;
    for (const SeedRun& run : _runs->Runs()) {
        table.Add(run);
        if (run.state == SeedRun::State::Failed) report.failed.push_back(run.seed);
    }
    // Every run plays the level first and ends with it.
    if (!table.Levels().empty()) report.level = table.Levels().front();
    report.level.name =
        report.level.name.empty() ? std::string(engine::StemOf(_options.level)) : report.level.name;
    // Also true when no run left a readable summary: the table is then empty and the level's row
    // keeps its defaults apart from the name.
    report.cannotWin = report.level.secondsToWin.empty();
    report.table = table.Text();
    report.plot = _options.outDir / "money.svg";
    // An empty path tells that the plot could not be written; the rest of the report still stands.
    if (std::string problem = WriteOutputFile(report.plot, BalancePlotSvg(table.Panels())); !problem.empty())
        report.plot.clear();
    report.wallSeconds = Now() - _started;
    _report = std::move(report);
}
