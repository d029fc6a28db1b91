#pragma once
// Balance at a button: the autopilot plays the level being edited (unsaved edits included) over
// a few seeds in processes of their own while the editor goes on; a bar shows how many runs
// ended. Then the level's row of the balance table, the money each seed earned over the level's
// game time as a plot, and, when the autopilot could not win the level or got stuck, a warning
// with where it got stuck.

#include <memory>
#include <optional>
#include <string>

#include "app/edit_window/EditorContext.h"
#include "app/headless/BalanceJob.h"
#include "app/replay/ScratchFolder.h"

class BalanceView {
public:
    static constexpr int kSeeds = 4;
    // Game time a seed's run may take before it counts as not won.
    static constexpr double kSeconds = 1800;

    // Starts a run of the open level; a run still going is ended first.
    void Start(EditorContext& context);
    // Takes the runs that ended; cheap, for every frame.
    void Poll();
    // The panel's contents, in the current ImGui window.
    void Draw();
    bool Running() const { return _job && !_done; }
    bool HasSomething() const { return _job || !_error.empty(); }
    const BalanceReport* Report() const { return _job ? _job->Report() : nullptr; }

private:
    void DrawPlot(const BalanceLevel& level) const;

    std::unique_ptr<ScratchFolder> _out;
    std::unique_ptr<BalanceJob> _job;
    std::optional<BalanceProgress> _progress;
    std::string _level;
    std::string _error;
    bool _done = false;
    int _started = 0;  // jobs so far, each in a folder of its own
};
