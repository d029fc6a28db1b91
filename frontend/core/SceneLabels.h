#pragma once
// The scene's text labels as one frame draws them: each on a backing plate, at the size its
// font size gives at its distance (kept between a smallest size that reads and a largest one),
// placed out of the HUD's band and off the character (LabelPlacement), the smaller of two that
// crowd each other faded, at the depth of its anchor so that what stands in front hides it
// (SceneLabelDepth). The result is a list of
// quads, plates and glyphs, drawn farthest label first in one instanced call; nothing
// allocates once the lists have grown to the scene.

#include <optional>
#include <string>
#include <vector>

#include "frontend/core/GlyphAtlas.h"
#include "frontend/core/HudBand.h"
#include "frontend/core/LabelPlacement.h"
#include "platform/Math.h"
#include "platform/Rect.h"

class Camera;
class SceneNode;
class TextLabel;

namespace engine {
class UISystem;
}

namespace frontend {

struct LabelQuad {
    float rect[4];   // screen pixels from the bottom-left: left, bottom, right, top
    float uv[4];     // the glyph in the atlas: left, top, right, bottom; unused by a plate
    float color[4];  // sRGB, alpha included
    float depth;     // window depth, 0 at the near plane
    float plate;     // 1: a backing plate (a rounded rectangle), 0: a glyph
    float radius;    // a plate's corner radius, pixels
    float padding;
};

// Where one label went, for what comes after the scene (tests, the HUD band's checks).
struct PlacedLabel {
    const TextLabel* label;
    Rect plate;   // screen pixels from the bottom-left
    float alpha;  // as drawn: the label's own alpha times its placement's
};

class SceneLabels {
public:
    // The smallest and largest line a label is drawn with, as shares of the screen's height.
    static constexpr float kSmallestLine = 0.016f;
    static constexpr float kLargestLine = 0.08f;

    // `hudBottom` as LabelSurroundings has it; `character` may be missing.
    void Build(const engine::UISystem& ui, const Camera& camera, Vec2Int screen, float hudBottom,
               const SceneNode* character, const GlyphAtlas& atlas);
    void Clear();
    // Whether Build would draw any label: what counting the frame's draw calls needs, without
    // laying the labels out; the band is measured only for a label that reaches the top third.
    bool AnyVisible(engine::UISystem& ui, const Camera& camera, Vec2Int screen, HudBand& band,
                    const GlyphAtlas& atlas);

    const std::vector<LabelQuad>& Quads() const { return _quads; }
    const std::vector<PlacedLabel>& Placed() const { return _placed; }
    int DrawCalls() const { return _quads.empty() ? 0 : 1; }

private:
    struct Pending {
        const TextLabel* label;
        std::size_t textBegin, textEnd;  // its plain text in _texts
        Rect plate;                      // where its node puts it, then where it is drawn
        float lineHeight;
        float viewDepth;  // of its anchor
        float pixelsPerUnit;
        std::size_t lines;
        float depth;
        float alpha;
    };
    // The label's plate where its node puts it, its size and distance; nothing for a label not
    // drawn (faded out, empty, behind the camera). Its plain text is left in _text.
    std::optional<Pending> Measure(const TextLabel& label, const Camera& camera, Vec2 size,
                                   const GlyphAtlas& atlas);
    void Place(Pending& label, const Camera& camera, const LabelSurroundings& around);
    // Where plates crowd (a camera far back, zones side by side), the labels authored largest
    // (prices before names) keep their place, the nearer first among equals; a label under one
    // kept fades by how much of it is covered, gone at a quarter.
    void Declutter();
    void AddQuads(const Pending& label, const GlyphAtlas& atlas);

    std::vector<TextLabel*> _labels;
    std::string _text, _texts;
    std::vector<Pending> _pending;
    std::vector<Rect> _others;
    std::vector<LabelQuad> _quads;
    std::vector<PlacedLabel> _placed;
};

}  // namespace frontend
