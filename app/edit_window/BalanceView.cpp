/*
 * Runs the autopilot over the open level and shows how that went in a panel. Start launches a job,
 * Poll takes over its progress until it is done, and Draw chooses from _job, _done and _error what
 * to show: a hint or an error, a progress bar, a note that the runs were stopped, or the report
 * with its plot. The stop button sets _done as well, so Draw tells a stopped job from a finished
 * one by whether there is a report.
 */
#include "app/edit_window/BalanceView.h"

#include <imgui.h>

#include <algorithm>
#include <filesystem>

namespace {

const ImVec4 kWarning{1.0f, 0.55f, 0.35f, 1};
const ImVec4 kGood{0.55f, 0.85f, 0.55f, 1};

ImU32 SeedColour(int seed) {
    static const ImVec4 kColours[] = {{0.35f, 0.65f, 1.0f, 1}, {1.0f, 0.6f, 0.25f, 1},
                                      {0.5f, 0.85f, 0.4f, 1},  {0.9f, 0.4f, 0.8f, 1},
                                      {0.95f, 0.85f, 0.3f, 1}, {0.4f, 0.9f, 0.9f, 1}};
    // Seeds are counted from 1 and the six colours repeat: seed 7 is drawn in the colour of seed
    // 1.
    return ImGui::GetColorU32(kColours[static_cast<std::size_t>(seed - 1) % std::size(kColours)]);
}

std::string Seconds(std::optional<double> s) {
    if (!s) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.0f s", *s);
    return text;
}

}  // namespace

void BalanceView::Start(EditorContext& context) {
    if (_job && !_done) _job->Cancel();
    // Cleared before anything below can fail, so an early return leaves no job and Draw shows just
    // the error.
    _job.reset();
    _progress.reset();
    _error.clear();
    _done = false;
    // The folder is made once and kept for later starts. An empty path means it could not be made;
    // dropping the object lets the next start try again.
    if (!_out) {
        _out = std::make_unique<ScratchFolder>("packyard-balance", _error);
        if (_out->Path().empty()) {
            _out.reset();
            return;
        }
    }
    std::error_code ec;
    // The runs are processes of this same program, and on Linux this link leads to its file.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        _error = "cannot find this program to run the autopilot with (" + ec.message() + ")";
        return;
    }
    // Kept from the start of the job, so the panel names the level the runs were started for.
    _level = context.session.Document().AssetPath();
    _job = BalanceJob::Start({.program = program,
                              .content = context.session.ContentFiles(),
                              .level = _level,
                              .seeds = kSeeds,
                              .seconds = kSeconds,
                              .outDir = _out->Path() / ("run" + std::to_string(++_started))},
                             _error);
}

void BalanceView::Poll() {
    if (!_job || _done) return;
    _progress = _job->Poll();
    _done = _progress->done;
}

void BalanceView::Draw() {
    if (!_error.empty()) ImGui::TextColored(kWarning, "%s", _error.c_str());
    if (!_job) {
        if (_error.empty())
            ImGui::TextDisabled("Balance plays the level %d times with the autopilot, one seed each.",
                                kSeeds);
        return;
    }
    if (!_done) {
        // Before the first Poll there is no progress yet, and the bar reads 0 of 4 runs.
        const std::size_t total = _progress ? _progress->total : static_cast<std::size_t>(kSeeds);
        const std::size_t finished = _progress ? _progress->finished : 0;
        const std::string label =
            std::to_string(finished) + " of " + std::to_string(total) + " runs of " + _level;
        ImGui::ProgressBar(total ? static_cast<float>(finished) / static_cast<float>(total) : 0.0f, {-1, 0},
                           label.c_str());
        if (ImGui::SmallButton("Stop the runs")) {
            _job->Cancel();
            // Poll leaves the job alone from here on, and the next Draw goes past the progress
            // bar.
            _done = true;
        }
        return;
    }
    const BalanceReport* report = _job->Report();
    if (!report) {
        ImGui::TextDisabled("The runs were stopped.");
        return;
    }
    const BalanceLevel& level = report->level;
    // What the runs found on the left, the money they made on the right.
    const ImVec2 room = ImGui::GetContentRegionAvail();
    // ImGui wants EndChild whatever BeginChild returned, unlike EndTable, which is called only
    // when BeginTable returned true.
    ImGui::BeginChild("found", {room.x * 0.5f, room.y});
    if (report->cannotWin) {
        ImGui::TextColored(kWarning, "The autopilot could not win %s in %d runs.", _level.c_str(),
                           level.runs);
    } else {
        ImGui::TextColored(kGood, "%s won in %zu of %d runs (%.1f s for all of them).", _level.c_str(),
                           level.secondsToWin.size(), level.runs, report->wallSeconds);
    }
    ImGui::PushStyleColor(ImGuiCol_Text, kWarning);
    for (const StuckRun& stuck : level.stuck)
        ImGui::TextWrapped("seed %d got stuck %.0f s in: %s", stuck.seed, stuck.secondsIntoLevel,
                           stuck.doing.c_str());
    for (int seed : report->failed) ImGui::TextWrapped("seed %d failed to run; see its log", seed);
    ImGui::PopStyleColor();
    if (ImGui::BeginTable("balance", 6, ImGuiTableFlags_Borders | ImGuiTableFlags_SizingFixedFit)) {
        for (const char* heading : {"runs", "fastest win", "median win", "slowest win", "money", "drones"})
            ImGui::TableSetupColumn(heading);
        ImGui::TableHeadersRow();
        ImGui::TableNextRow();
        // One cell per heading, in the same order as the headings above; a new column needs both
        // and a higher column count.
        const std::string cells[] = {
            std::to_string(level.runs),          Seconds(level.FastestWin()),
            Seconds(level.MedianWin()),          Seconds(level.SlowestWin()),
            std::to_string(level.MedianMoney()), std::to_string(level.MedianDrones())};
        for (const std::string& cell : cells) {
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(cell.c_str());
        }
        ImGui::EndTable();
    }
    ImGui::EndChild();
    ImGui::SameLine();
    ImGui::BeginChild("plot", {0, room.y});
    DrawPlot(level);
    ImGui::EndChild();
}

void BalanceView::DrawPlot(const BalanceLevel& level) const {
    // Both maxima start at 1, so the divisions below never divide by zero when there are no
    // samples or no money was earned. They are taken over all seeds, which puts the lines on one
    // scale.
    double lastSecond = 1;
    int mostMoney = 1;
    for (const BalanceSeries& series : level.moneyOverTime)
        for (const auto& [second, money] : series.moneyOverTime) {
            lastSecond = std::max(lastSecond, second);
            mostMoney = std::max(mostMoney, money);
        }
    ImGui::TextDisabled("money earned up to %d, over %.0f s of the level; a line per seed", mostMoney,
                        lastSecond);
    const ImVec2 size{ImGui::GetContentRegionAvail().x,
                      std::max(ImGui::GetContentRegionAvail().y - 2.0f, 40.0f)};
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.AddRectFilled(origin, {origin.x + size.x, origin.y + size.y},
                       ImGui::GetColorU32({0.1f, 0.1f, 0.12f, 1}));
    // Screen y grows downwards, so the money is taken off the bottom edge. With maxima of 600 s
    // and 200 money, a sample of 50 at 300 s lands halfway across and a quarter of the way up.
    const auto at = [&](double second, int money) {
        return ImVec2{origin.x + static_cast<float>(second / lastSecond) * size.x,
                      origin.y + size.y - static_cast<float>(money) / static_cast<float>(mostMoney) * size.y};
    };
    for (const BalanceSeries& series : level.moneyOverTime) {
        ImVec2 previous = at(0, 0);
        for (const auto& [second, money] : series.moneyOverTime) {
            const ImVec2 point = at(second, money);
            list.AddLine(previous, point, SeedColour(series.seed), 2.0f);
            previous = point;
        }
    }
    // Drawing into the list does not move ImGui's cursor, so the plot's space is claimed here for
    // the layout.
    ImGui::Dummy(size);
}
