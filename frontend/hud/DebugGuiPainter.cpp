/*
 * Turns the debug GUI's commands into filled rectangles and text on the given ImGui draw list.
 * They are drawn in the order of the span, so a later command covers an earlier one.
 */
#include "frontend/hud/DebugGuiPainter.h"

#include <imgui.h>

#include "frontend/hud/HudText.h"

namespace frontend {

void PaintGuiCommands(std::span<const engine::GuiPass::Command> commands, ImFont* font, ImDrawList& list) {
    for (const engine::GuiPass::Command& c : commands) {
        const Vec2 min{c.rect.x, c.rect.y}, max{c.rect.x + c.rect.width, c.rect.y + c.rect.height};
        if (c.kind == engine::GuiPass::CommandKind::Button) {
            const ColorRGBA fill =
                c.texture == GuiTexture::White ? ColorRGBA{1, 1, 1, 0.85f} : ColorRGBA{0, 0, 0, 0.6f};
            list.AddRectFilled({min.x, min.y}, {max.x, max.y}, Packed(fill));
            // A button ends here: its text and style are not drawn.
            continue;
        }
        const RectOffset& pad = c.style.padding;
        const float size = c.style.fontSize > 0 ? static_cast<float>(c.style.fontSize) : kDefaultGuiFontSize;
        list.AddRectFilled({min.x, min.y}, {max.x, max.y}, Packed({0, 0, 0, 0.45f}));
        // The padding shrinks the text's box but not the background: a rectangle from x 10 to 210
        // with 5 on both sides gives text from 15 to 205.
        DrawTextBox(list, font, size,
                    {{min.x + static_cast<float>(pad.left), min.y + static_cast<float>(pad.top)},
                     {max.x - static_cast<float>(pad.right), max.y - static_cast<float>(pad.bottom)}},
                    TextAlignment::Left, {1, 1, 1, 1}, c.text);
    }
}

}  // namespace frontend
