#pragma once
// The front end as the game loop sees it: events in, frames and sounds out. Two backends,
// chosen when the program starts and never swapped: the SDL window with OpenGL and Dear ImGui,
// and the null backend, which has no window, draws no pixels and plays nothing, but takes the
// same snapshot of every frame and counts the draw calls it would make (for tests and
// benchmarks of the loop without a display).

#include <string>
#include <string_view>

#include "engine/audio/AudioCues.h"
#include "frontend/core/BuiltinTextures.h"
#include "frontend/core/DebugActions.h"
#include "frontend/core/SceneLabels.h"
#include "platform/Math.h"

class Camera;
class GizmoCanvas;
class SceneNode;

namespace engine {
class RenderSystem;
class UISystem;
}  // namespace engine

namespace frontend {

// What the events since the last poll asked for.
struct WindowSignals {
    bool quit = false;          // the window was closed
    bool pauseChanged = false;  // the game is to hear Paused(paused)
    bool paused = false;
};

// The hooks of the debug overlay that belong to the game: gizmos are drawn by the game's
// editor aids into the frame's canvas while they are shown.
class GizmoSource {
public:
    virtual ~GizmoSource() = default;
    virtual void DrawGizmos(GizmoCanvas& canvas) = 0;
};

// The world's parts a frame is drawn from.
struct FrameSources {
    engine::RenderSystem& render;
    engine::UISystem& ui;
    const Camera* camera;  // the main camera; may be missing
    // The player's character, whom the scene's labels keep off; may be missing.
    const SceneNode* character = nullptr;
    // A run without the debug overlay (headless) has neither: no panel, no gizmos.
    DebugActions* debug = nullptr;
    GizmoSource* gizmos = nullptr;
    // A line the HUD shows at the top of the screen while it is not empty (saving failed).
    std::string_view notice = {};
};

class Backend {
public:
    virtual ~Backend() = default;

    // Hands pointer, touch and key events to `ui` (the engine's input interface) and says what
    // the window asked for.
    virtual void PollEvents(engine::UISystem& ui, WindowSignals& signals) = 0;
    // Sleeps until an event comes or `seconds` pass (while minimised).
    virtual void WaitForEvents(double seconds) = 0;
    virtual Vec2Int DrawableSize() const = 0;
    // Draws the frame without showing it yet. The gizmos draw only while the debug actions
    // show them.
    virtual void DrawFrame(const FrameSources& sources) = 0;
    // The frame drawn last and not yet shown, rows top to bottom; false with `error` saying why.
    virtual bool ReadFrame(RgbaImage& out, std::string& error) = 0;
    // Shows the frame drawn last.
    virtual void Present() = 0;
    virtual void PlaySounds(const engine::AudioCues::Pending& sounds) = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual FrameStats& Stats() = 0;
    // Where the last frame drew the scene's labels.
    virtual const SceneLabels& Labels() const = 0;
};

}  // namespace frontend
