/*
 * Draws the frame statistics in two forms, a small counter painted straight onto the foreground
 * list and a full window with controls. Both only read FrameStats, and both take rate and colour
 * from the same two helpers. The window keeps no copy of the game's settings: it asks DebugActions
 * for the current state on each draw and hands a change back as soon as a control is used.
 */
#include "frontend/hud/DebugPanel.h"

#include <imgui.h>

#include <cstdio>

namespace frontend {
namespace {

// Red below 25 frames per second, orange below 35, green above: the library's counter's bands.
ImVec4 RateColor(float fps) {
    // The bounds belong to the band above: 40 ms is exactly 25 frames per second and shows orange.
    if (fps < 25) return {1, 0.2f, 0.2f, 1};
    if (fps < 35) return {1, 0.63f, 0.18f, 1};
    return {0.23f, 1, 0.2f, 1};
}

float Fps(const FrameStats& stats) {
    // A frame time of zero gives a rate of 0, shown in red, instead of a division by zero.
    return stats.frameMilliseconds > 0 ? 1000.0f / stats.frameMilliseconds : 0.0f;
}

}  // namespace

void DrawFpsCounter(const FrameStats& stats) {
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    char text[64];
    std::snprintf(text, sizeof text, "FPS %3.0f  %5.1f ms", static_cast<double>(Fps(stats)),
                  static_cast<double>(stats.frameMilliseconds));
    const float size = ImGui::GetFontSize();
    // The backing's size is a fixed multiple of the font size, not measured from the text, so a
    // longer format string needs a wider box.
    list.AddRectFilled({0, 0}, {size * 9.5f, size * 1.4f}, IM_COL32(0, 0, 0, 140));
    list.AddText(nullptr, size, {size * 0.3f, size * 0.2f},
                 ImGui::ColorConvertFloat4ToU32(RateColor(Fps(stats))), text);
}

void DebugPanel::Draw(DebugActions& actions, const FrameStats& stats) {
    if (!_open) return;
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos({io.DisplaySize.x * 0.04f, io.DisplaySize.y * 0.08f}, ImGuiCond_Appearing);
    ImGui::SetNextWindowBgAlpha(0.85f);
    // ImGui clears _open when the window's close button is pressed, so the next Draw returns at
    // once.
    if (!ImGui::Begin("Debug (F1)", &_open,
                      ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings)) {
        // ImGui wants End for every Begin, even when Begin returns false for a collapsed window.
        ImGui::End();
        return;
    }
    ImGui::TextColored(RateColor(Fps(stats)), "%.0f FPS, %.1f ms a frame", static_cast<double>(Fps(stats)),
                       static_cast<double>(stats.frameMilliseconds));
    ImGui::Text("game %.2f ms, draw submission %.2f ms", static_cast<double>(stats.gameMilliseconds),
                static_cast<double>(stats.submitMilliseconds));
    ImGui::Text("%d draw calls, %d instances, %d particles", stats.drawCalls, stats.instances,
                stats.particles);
    ImGui::Text("%dx multisampling", stats.samples);
    ImGui::Text("physics time dropped %.2f s", static_cast<double>(stats.droppedPhysicsSeconds));
    ImGui::Separator();
    // The slider edits a local copy, and the game hears of it only when the value changes.
    float scale = actions.TimeScale();
    if (ImGui::SliderFloat("Time scale", &scale, 0.0f, 4.0f, "%.2f")) actions.SetTimeScale(scale);
    if (ImGui::Button(actions.GizmosShown() ? "Gizmos: ON" : "Gizmos: OFF")) actions.ToggleGizmos();
    ImGui::SameLine();
    if (ImGui::Button(actions.Muted() ? "Sound: OFF" : "Sound: ON")) actions.SetMuted(!actions.Muted());
    if (ImGui::Button("Reset saved data")) actions.ResetSavedData();
    const std::span<const std::string> controls = actions.DevelopmentControls();
    if (!controls.empty()) ImGui::Separator();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (i > 0) ImGui::SameLine();
        // ImGui tells buttons apart by label, so the index keeps two controls with the same text
        // separate.
        ImGui::PushID(static_cast<int>(i));
        if (ImGui::Button(controls[i].c_str())) actions.UseDevelopmentControl(i);
        ImGui::PopID();
    }
    const std::string last = actions.LastAction();
    ImGui::TextDisabled("Last action: %s", last.empty() ? "none" : last.c_str());
    ImGui::End();
}

}  // namespace frontend
