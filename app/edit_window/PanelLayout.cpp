/*
 * Divides the drawable among the panels and opens each as a fixed window with text of a given
 * pixel size.
 */
#include "app/edit_window/PanelLayout.h"

#include <imgui.h>

#include <algorithm>

PanelLayout PanelLayout::For(Vec2Int drawable) {
    const auto w = static_cast<float>(drawable.x), h = static_cast<float>(drawable.y);
    PanelLayout l;
    l.textPixels = std::clamp(h / 58.0f, 13.0f, 26.0f);
    const float bar = l.textPixels * 3.6f;
    const float left = std::clamp(w * 0.2f, 220.0f, 520.0f);
    const float right = std::clamp(w * 0.25f, 280.0f, 640.0f);
    const float below = std::clamp(h * 0.2f, 120.0f, 420.0f);
    // At 1920 by 1080 the text is about 18.6 pixels, the bar 67, the left column 384, the right
    // 480 and the findings 216 high, which leaves the view 1056 by about 797.
    const float body = h - bar;
    l.toolbar = {0, 0, w, bar};
    l.tree = {0, bar, left, body * 0.62f};
    l.palette = {0, bar + body * 0.62f, left, body * 0.38f};
    l.inspector = {w - right, bar, right, body};
    l.findings = {left, h - below, w - left - right, below};
    l.view = {left, bar, w - left - right, body - below};
    return l;
}

// The caller must call ImGui::End whatever this returns.
bool BeginPanel(const char* title, const Rect& place, float textPixels, int extraFlags) {
    ImGui::SetNextWindowPos({place.x, place.y});
    ImGui::SetNextWindowSize({place.width, place.height});
    const bool open =
        ImGui::Begin(title, nullptr,
                     ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                         ImGuiWindowFlags_NoSavedSettings | extraFlags);
    SetWindowTextPixels(textPixels);
    return open;
}

void SetWindowTextPixels(float textPixels) {
    // The window scale multiplies this base, so a 13 pixel font needs 1.5 to show at 19.5.
    const float base = ImGui::GetFont()->FontSize * ImGui::GetIO().FontGlobalScale;
    ImGui::SetWindowFontScale(textPixels / std::max(base, 1.0f));
}
