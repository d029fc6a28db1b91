#pragma once
// Text in a rectangle as the game shows it: lines split at '\n', each aligned on its own,
// the block centred vertically, with a soft drop shadow so light text reads on a light floor.

#include <string_view>

#include "platform/Math.h"
#include "platform/TextLabel.h"

struct ImDrawList;
struct ImFont;

namespace frontend {

struct TextBox {
    Vec2 min;  // drawable pixels, top-left origin
    Vec2 max;
};

// ImGui's packed colour of a model colour (sRGB, alpha included), clamped to 0..1.
unsigned int Packed(ColorRGBA c);

void DrawTextBox(ImDrawList& list, ImFont* font, float pixelsPerLine, const TextBox& box,
                 TextAlignment alignment, ColorRGBA color, std::string_view text);

}  // namespace frontend
