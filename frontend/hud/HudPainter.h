#pragma once
// Paints the UI model with Dear ImGui's draw lists: the scene's text labels where their nodes
// are on screen (under the UI), then every graphic of every canvas back to front, in the
// colour and alpha the model holds: images as their sprite shape or file, filled images cut to
// their fill amount, text labels in the game's font at the canvas's scale. Nothing here keeps
// state of its own between frames except buffers.

#include <string>
#include <vector>

#include "frontend/core/ScreenMapping.h"
#include "frontend/core/SpriteImages.h"
#include "frontend/hud/HudFonts.h"

class Camera;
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

    void Paint(engine::UISystem& ui, const Camera* camera, const ScreenMapping& screen, ImDrawList& list);

private:
    void PaintImage(const Image& image, const PixelRect& rect, ImDrawList& list);
    void PaintLabel(const TextLabel& label, const PixelRect& rect, float pixelsPerLine, ImDrawList& list);
    void PaintSceneLabel(const TextLabel& label, const Camera& camera, const ScreenMapping& screen,
                         ImDrawList& list);

    const HudFonts& _fonts;
    SpriteImages& _sprites;
    std::vector<Graphic*> _graphics;
    std::vector<TextLabel*> _labels;
    std::string _text;
};

}  // namespace frontend
