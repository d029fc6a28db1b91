#pragma once
// Paints the canvases of the UI model with Dear ImGui's draw lists: every graphic back to
// front, in the colour and alpha the model holds: images as their sprite shape or file, filled
// images cut to their fill amount, text labels in the game's font at the canvas's scale. The
// scene's own labels are the renderer's (SceneLabels). Nothing here keeps state of its own
// between frames except buffers.

#include <string>
#include <string_view>
#include <vector>

#include "frontend/core/ScreenMapping.h"
#include "frontend/core/SpriteImages.h"
#include "frontend/hud/HudFonts.h"
#include "frontend/hud/HudText.h"

class Graphic;
class Image;
class TextLabel;
struct ImDrawList;
struct ImFont;

namespace engine {
class UISystem;
}

namespace frontend {

class HudPainter {
public:
    HudPainter(const HudFonts& fonts, SpriteImages& sprites) : _fonts(fonts), _sprites(sprites) {}

    void Paint(engine::UISystem& ui, const ScreenMapping& screen, ImDrawList& list);
    // One line on a dark band across the top of the screen, under the game's own texts.
    void PaintNotice(std::string_view text, Vec2Int drawable, ImDrawList& list) const;
    // Where that band lies, drawable pixels from the top-left.
    static TextBox NoticeBox(Vec2Int drawable);

private:
    void PaintImage(const Image& image, const PixelRect& rect, ImDrawList& list);
    void PaintLabel(const TextLabel& label, const PixelRect& rect, float pixelsPerLine, ImDrawList& list);

    const HudFonts& _fonts;
    SpriteImages& _sprites;
    std::vector<Graphic*> _graphics;
    std::string _text;
};

}  // namespace frontend
