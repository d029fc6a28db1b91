#pragma once
// The fonts of the HUD, loaded into Dear ImGui's atlas at start from the DejaVu TrueType files
// of the Debian package fonts-dejavu-core: the bold face, large, for the game's texts (drawn
// scaled down, so they stay sharp from phone to desktop sizes), the regular face for the
// debug overlays. Without the files the atlas's built-in font stands in and the log says so.

#include <filesystem>

struct ImFont;

namespace frontend {

class HudFonts {
public:
    // Pixels per line the game's face is rasterised at; texts are drawn at any size from it.
    static constexpr float kGameSize = 72.0f;
    static constexpr float kDebugSize = 30.0f;

    // Adds the faces to the current ImGui context's atlas (before its texture is made).
    void Load(const std::filesystem::path& fontDir);
    ImFont* Game() const { return _game; }
    ImFont* Debug() const { return _debug; }

private:
    ImFont* _game = nullptr;
    ImFont* _debug = nullptr;
};

}  // namespace frontend
