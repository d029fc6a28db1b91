#pragma once
// What the debug panel's controls do and what it shows of a frame. The controls are the game's
// business (the utility library's debug manager when the scene has one); the front end only
// draws them.

#include <cstddef>
#include <span>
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
    // The runtime editor's controls the scene has (money for the wallet, deleting the save
    // file), by the names the panel shows. A player's HUD does not show them; the panel does.
    virtual std::span<const std::string> DevelopmentControls() const = 0;
    virtual void UseDevelopmentControl(std::size_t index) = 0;
    // Empty when nothing was done yet.
    virtual std::string LastAction() const = 0;
};

struct FrameStats {
    float frameMilliseconds = 0;   // wall clock from frame to frame, smoothed
    float gameMilliseconds = 0;    // the world's step
    float submitMilliseconds = 0;  // taking the snapshot, batching and issuing the draws
    int drawCalls = 0;
    int samples = 1;  // a pixel of the scene: above 1, its edges are smoothed
    int instances = 0;
    int particles = 0;
    float droppedPhysicsSeconds = 0;  // game time the world's physics step cap let go
};

}  // namespace frontend
