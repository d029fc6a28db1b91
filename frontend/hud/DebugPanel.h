#pragma once
// The debug panel, an ImGui window behind F1: frame rate and frame cost, the time scale, the
// gizmos, the sound, resetting the saved preferences and the last action taken. What the
// controls do is the game's business (the utility library's debug manager when the scene has
// one), reached through DebugActions.

#include <string>

namespace frontend {

class DebugActions {
public:
    virtual ~DebugActions() = default;
    virtual float TimeScale() const = 0;
    virtual void SetTimeScale(float scale) = 0;
    virtual bool GizmosShown() const = 0;
    virtual void ToggleGizmos() = 0;
    virtual void ResetSavedData() = 0;
    virtual bool Muted() const = 0;
    virtual void SetMuted(bool muted) = 0;
    // Empty when nothing was done yet.
    virtual std::string LastAction() const = 0;
};

struct FrameStats {
    float frameMilliseconds = 0;   // wall clock from frame to frame, smoothed
    float gameMilliseconds = 0;    // the world's step
    float submitMilliseconds = 0;  // taking the snapshot, batching and issuing the draws
    int drawCalls = 0;
    int instances = 0;
    int particles = 0;
    float droppedPhysicsSeconds = 0;  // game time the world's physics step cap let go
};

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
