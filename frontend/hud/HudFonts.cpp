/*
 * Loads the debug and the game face into the current ImGui context's atlas through one helper,
 * which falls back to the built-in font.
 */
#include "frontend/hud/HudFonts.h"

#include <imgui.h>

#include "platform/Log.h"

namespace frontend {
namespace {

ImFont* LoadFace(const std::filesystem::path& file, float size) {
    ImGuiIO& io = ImGui::GetIO();
    // Tested first because ImGui's file loader may stop the program with an assertion when a file
    // cannot be opened.
    if (!std::filesystem::exists(file)) {
        Log::Error("the font " + file.generic_string() +
                   " is missing (Debian package fonts-dejavu-core); texts use the built-in font");
        ImFontConfig config;
        config.SizePixels = size;
        return io.Fonts->AddFontDefault(&config);
    }
    ImFontConfig config;
    config.OversampleH = 2;
    config.OversampleV = 1;
    // Latin-1 covers the game's texts, the currency signs and the multiplication sign.
    static const ImWchar kRanges[] = {0x0020, 0x00FF, 0x20AC, 0x20AC, 0x2022, 0x2022, 0};
    // ImGui keeps the pointer to the ranges until the atlas is built, so the array must be static.
    return io.Fonts->AddFontFromFileTTF(file.c_str(), size, &config, kRanges);
}

}  // namespace

void HudFonts::Load(const std::filesystem::path& fontDir) {
    _debug = LoadFace(fontDir / "DejaVuSans.ttf", kDebugSize);
    _game = LoadFace(fontDir / "DejaVuSans-Bold.ttf", kGameSize);
    // Text drawn without naming a font uses the debug face.
    ImGui::GetIO().FontDefault = _debug;
}

}  // namespace frontend
