#pragma once
// A tool's layer over the game in the window (the level editor). The window backend calls it
// inside every frame's Dear ImGui frame, after the HUD and before ImGui renders, so it draws with
// ImGui over the scene. While it holds the input, the pointer and the keys reach ImGui and the
// overlay only, never the game: a click in the editor's view is no joystick, Escape no pause.

#include <string>
#include <string_view>

#include "platform/Math.h"

namespace frontend {

struct KeyPress {
    std::string_view name;  // as the window system names the key: "S", "Z", "Delete", "F5", "Escape"
    bool ctrl = false;
    bool shift = false;
};

class Overlay {
public:
    virtual ~Overlay() = default;
    virtual bool HoldsInput() const = 0;
    // A key went down (not a repeat), whether or not the overlay holds the input.
    virtual void KeyPressed(const KeyPress& key) = 0;
    // `drawable`: the frame's size in pixels, the space ImGui works in.
    virtual void Draw(Vec2Int drawable) = 0;
    // What the window's title bar shows; the backend sets it when it changes.
    virtual const std::string& Title() const = 0;
};

}  // namespace frontend
