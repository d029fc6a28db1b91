#pragma once
// Paints the UI model with Dear ImGui's draw lists: the scene's text labels where their nodes
// are on screen (under the UI, hidden by what stands in front of them where the renderer
// gives depth hooks), then every graphic of every canvas back to front, in the
// colour and alpha the model holds: images as their sprite shape or file, filled images cut to
// their fill amount, text labels in the game's font at the canvas's scale. Nothing here keeps
// state of its own between frames except buffers.

#include <string>
#include <string_view>
#include <vector>

#include "frontend/core/ScreenMapping.h"
#include "frontend/core/SpriteImages.h"
#include "frontend/hud/HudFonts.h"
#include "frontend/hud/SceneLabelDepth.h"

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
    HudPainter(const HudFonts& fonts, SpriteImages& sprites, SceneDepthHooks depth = {})
        : _fonts(fonts), _sprites(sprites), _depth(depth) {}

    void Paint(engine::UISystem& ui, const Camera* camera, const ScreenMapping& screen, ImDrawList& list);
    // One line on a dark band across the top of the screen, under the game's own texts.
    void PaintNotice(std::string_view text, Vec2Int drawable, ImDrawList& list) const;

private:
    void PaintImage(const Image& image, const PixelRect& rect, ImDrawList& list);
    void PaintLabel(const TextLabel& label, const PixelRect& rect, float pixelsPerLine, ImDrawList& list);
    // True when the label went into the list behind a depth hook.
    bool PaintSceneLabel(const TextLabel& label, const Camera& camera, const ScreenMapping& screen,
                         ImDrawList& list);

    const HudFonts& _fonts;
    SpriteImages& _sprites;
    SceneDepthHooks _depth;
    std::vector<Graphic*> _graphics;
    std::vector<TextLabel*> _labels;
    std::string _text;
};

}  // namespace frontend
