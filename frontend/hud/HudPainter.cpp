/*
 * Turns the game's UI graphics into ImGui draw commands. Paint collects the graphics, maps each
 * rectangle to drawable pixels and sends it to PaintImage or PaintLabel according to its type;
 * what is collected later is drawn on top. PaintNotice stands apart and lays a message band over a
 * fixed share of the window. Pixel coordinates have their origin at the top-left with y growing
 * downward, which the fill and angle sums rely on.
 */
#include "frontend/hud/HudPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

#include "engine/ui/UISystem.h"
#include "frontend/core/PlainText.h"
#include "frontend/hud/HudText.h"
#include "frontend/hud/SpritePainter.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "platform/UIRect.h"

namespace frontend {
namespace {

constexpr float kInvisible = 0.004f;
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
constexpr int kPieSegments = 48;

// The part of a filled image that shows, from the left, from the bottom or clockwise from the top.
void PushFillClip(ImDrawList& list, const Image& image, const PixelRect& r) {
    // With edges at 100 and 300, a horizontal fill of 0.25 ends at 150. A vertical fill moves the
    // top edge, since the bottom one has the larger y.
    const float fill = image.FillAmount();
    ImVec2 min{r.min.x, r.min.y}, max{r.max.x, r.max.y};
    if (image.Method() == FillMethod::Horizontal) max.x = r.min.x + (r.max.x - r.min.x) * fill;
    if (image.Method() == FillMethod::Vertical) min.y = r.max.y - (r.max.y - r.min.y) * fill;
    list.PushClipRect(min, max, true);
}

// A radial fill as a pie over the rectangle (cut to it), clockwise from twelve o'clock.
void DrawPie(ImDrawList& list, const PixelRect& r, float fill, ImU32 color) {
    const ImVec2 centre{(r.min.x + r.max.x) * 0.5f, (r.min.y + r.max.y) * 0.5f};
    // The full diagonal is twice the distance from centre to corner, so the flat outer edges of
    // the triangles stay outside the rectangle and the clip alone shapes the border.
    const float radius = std::hypot(r.max.x - r.min.x, r.max.y - r.min.y);
    // A quarter fill gets 12 segments; even a tiny one gets at least one.
    const int segments = std::max(1, static_cast<int>(std::ceil(fill * kPieSegments)));
    list.PushClipRect({r.min.x, r.min.y}, {r.max.x, r.max.y}, true);
    for (int i = 0; i < segments; ++i) {
        // Angle 0 points right, so a quarter turn is taken off to start at the top; with y
        // downward, growing angles run clockwise.
        const float a0 = kTau * fill * static_cast<float>(i) / static_cast<float>(segments) - kTau / 4;
        const float a1 = kTau * fill * static_cast<float>(i + 1) / static_cast<float>(segments) - kTau / 4;
        list.AddTriangleFilled(centre, {centre.x + radius * std::cos(a0), centre.y + radius * std::sin(a0)},
                               {centre.x + radius * std::cos(a1), centre.y + radius * std::sin(a1)}, color);
    }
    list.PopClipRect();
}

}  // namespace

void HudPainter::Paint(engine::UISystem& ui, const ScreenMapping& screen, ImDrawList& list) {
    ui.CollectCanvasGraphics(_graphics);
    for (const Graphic* graphic : _graphics) {
        const UIRect* rect = graphic->Rectangle();
        // Written as a negated comparison so that an alpha that isn't a number is skipped too.
        if (!rect || !(graphic->Alpha() > kInvisible)) continue;
        const PixelRect pixels = screen.ScreenRectToPixels(rect->ScreenRect());
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            PaintImage(*image, pixels, list);
        } else if (const auto* label = dynamic_cast<const TextLabel*>(graphic)) {
            // A font size of 40 on a canvas scaled by 1.5 gives 60 pixels a line; without a canvas
            // the size is used as it is.
            const Canvas* canvas = label->GetCanvas();
            PaintLabel(*label, pixels, label->FontSize() * (canvas ? canvas->ScaleFactor() : 1.0f), list);
        }
    }
}

TextBox HudPainter::NoticeBox(Vec2Int drawable) {
    const auto w = static_cast<float>(drawable.x), h = static_cast<float>(drawable.y);
    // Below the badges of the top corners, above the play.
    return {{w * 0.06f, h * 0.145f}, {w * 0.94f, h * 0.195f}};
}

void HudPainter::PaintNotice(std::string_view text, Vec2Int drawable, ImDrawList& list) const {
    const TextBox band = NoticeBox(drawable);
    // A band 100 pixels high holds two lines at 40 each, or one at 80.
    const float lines = static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
    float size = (band.max.y - band.min.y) * 0.8f / lines;
    // A narrow window gets smaller letters rather than a line cut at its edges.
    const float room = (band.max.x - band.min.x) * 0.92f;
    // The measured width is that of the widest line, and it grows in proportion to the size, so
    // one correction is enough to make the text fit.
    const float width =
        _fonts.Game()->CalcTextSizeA(size, FLT_MAX, 0, text.data(), text.data() + text.size()).x;
    if (width > room) size *= room / width;
    list.AddRectFilled({band.min.x, band.min.y}, {band.max.x, band.max.y},
                       Packed({0.45f, 0.08f, 0.06f, 0.88f}), (band.max.y - band.min.y) * 0.2f);
    DrawTextBox(list, _fonts.Game(), size, band, TextAlignment::Center, {1, 1, 1, 1}, text);
}

void HudPainter::PaintImage(const Image& image, const PixelRect& rect, ImDrawList& list) {
    const bool filled = image.Type() == ImageType::Filled;
    if (filled && !(image.FillAmount() > 0)) return;
    const ImU32 color = Packed(image.Color());
    const std::optional<SpriteShape> shape = SpriteShapeOf(image.Sprite());
    // A pie is filled with plain colour, so it serves only rectangles and sprites without a known
    // shape.
    if (filled && image.Method() == FillMethod::Radial360 && (!shape || *shape == SpriteShape::Rect)) {
        DrawPie(list, rect, image.FillAmount(), color);
        return;
    }
    // This clip is popped after the drawing below; a return added in between would leave it on the
    // list and cut off later graphics.
    if (filled) PushFillClip(list, image, rect);
    if (shape) {
        DrawSpriteShape(list, *shape, rect.min, rect.max, color);
    } else if (std::uintptr_t texture = _sprites.Find(image.Sprite())) {
        list.AddImage(reinterpret_cast<ImTextureID>(texture), {rect.min.x, rect.min.y},
                      {rect.max.x, rect.max.y}, {0, 0}, {1, 1}, color);
    } else {
        // A sprite with neither a known shape nor a texture still shows, as a rounded rectangle in
        // the image's colour.
        DrawSpriteShape(list, SpriteShape::Rounded, rect.min, rect.max, color);
    }
    if (filled) list.PopClipRect();
}

void HudPainter::PaintLabel(const TextLabel& label, const PixelRect& rect, float pixelsPerLine,
                            ImDrawList& list) {
    // The label's text is converted into the member _text, which the next label overwrites, so it
    // must be drawn before then.
    PlainText(label.Text(), _text);
    DrawTextBox(list, _fonts.Game(), pixelsPerLine, {rect.min, rect.max}, label.Alignment(), label.Color(),
                _text);
}

}  // namespace frontend
