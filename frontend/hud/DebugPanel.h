#pragma once
// The debug panel, an ImGui window behind F1: frame rate and frame cost, the time scale, the
// gizmos, the sound, resetting the saved preferences, the runtime editor's development
// controls and the last action taken. What the
// controls do is the game's business (the utility library's debug manager when the scene has
// one), reached through DebugActions.

#include "frontend/core/DebugActions.h"

namespace frontend {

class DebugPanel {
public:
    bool Open() const { return _open; }
    void Toggle() { _open = !_open; }
    // Only while open; between ImGui::NewFrame and ImGui::Render.
    void Draw(DebugActions& actions, const FrameStats& stats);

private:
    bool _open = false;
};

// The frame counter in the top-left corner: frames per second and milliseconds per frame.
void DrawFpsCounter(const FrameStats& stats);

}  // namespace frontend
