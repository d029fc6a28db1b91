/*
 * Lays out text line by line and queues each line twice, shadow first so the text covers it.
 * Colours pass through Packed, which clamps them before they are squeezed into 8-bit channels.
 */
#include "frontend/hud/HudText.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>

namespace frontend {
namespace {

// The shadow falls this share of a line below the text.
constexpr float kShadowDrop = 0.05f;
// Multiplied by the text's own alpha, so the shadow fades along with it.
constexpr float kShadowAlpha = 0.35f;

}  // namespace

unsigned int Packed(ColorRGBA c) {
    return ImGui::ColorConvertFloat4ToU32({std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
                                           std::clamp(c.b, 0.0f, 1.0f), std::clamp(c.a, 0.0f, 1.0f)});
}

void DrawTextBox(ImDrawList& list, ImFont* font, float pixelsPerLine, const TextBox& box,
                 TextAlignment alignment, ColorRGBA color, std::string_view text) {
    // The negated comparisons also turn away NaN.
    if (text.empty() || !(color.a > 0.004f) || !(pixelsPerLine >= 1.0f)) return;
    const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    const float advance = pixelsPerLine;
    // Two 20 pixel lines in a box from y 100 to 200 start at 150 - 20 = 130.
    float y = (box.min.y + box.max.y) * 0.5f - advance * static_cast<float>(lines) * 0.5f;
    const ImU32 shadow = Packed({0, 0, 0, color.a * kShadowAlpha});
    const ImU32 fill = Packed(color);
    std::size_t begin = 0;
    // `<=` gives a trailing newline its empty last line, which matches the count above: "a\n" is
    // two lines.
    while (begin <= text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) end = text.size();
        const char* first = text.data() + begin;
        const char* last = text.data() + end;
        const float width = font->CalcTextSizeA(pixelsPerLine, FLT_MAX, 0, first, last).x;
        float x = box.min.x;
        if (alignment == TextAlignment::Center) x = (box.min.x + box.max.x - width) * 0.5f;
        if (alignment == TextAlignment::Right) x = box.max.x - width;
        list.AddText(font, pixelsPerLine, {x, y + pixelsPerLine * kShadowDrop}, shadow, first, last);
        list.AddText(font, pixelsPerLine, {x, y}, fill, first, last);
        y += advance;
        begin = end + 1;
    }
}

}  // namespace frontend
