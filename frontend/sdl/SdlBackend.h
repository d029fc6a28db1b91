#pragma once
// The window backend: an SDL window with an OpenGL 3.3 core context, the HUD and debug overlays
// painted with Dear ImGui, and the sound device.

#include <filesystem>
#include <memory>
#include <string>

#include "frontend/core/Backend.h"
#include "frontend/core/Overlay.h"
#include "platform/Math.h"

namespace frontend {

struct WindowRequest {
    std::string title = "Packyard";
    Vec2Int size{540, 960};  // window points; portrait 9:16
    std::filesystem::path contentDir = "content";
    // Fixed-frame runs (screenshots) ask for no vertical sync so they run as fast as they can.
    bool vsync = true;
    // A tool's layer drawn over every frame (the level editor); it outlives the backend.
    Overlay* overlay = nullptr;
};

// Nothing when no window can be opened; `error` says why in one line, for the caller to say
// what can be done without one.
std::unique_ptr<Backend> CreateSdlBackend(const WindowRequest& request, std::string& error);

}  // namespace frontend
