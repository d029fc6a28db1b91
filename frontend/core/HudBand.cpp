/*
 * Collects the screen rectangles of the graphics that are really drawn and finds how far down from
 * the top they reach.
 */
#include "frontend/core/HudBand.h"

#include <algorithm>

#include "engine/ui/UISystem.h"
#include "platform/Graphic.h"
#include "platform/TextLabel.h"
#include "platform/UIRect.h"

namespace frontend {
namespace {

constexpr float kLargestShare = 0.5f;
constexpr float kInvisible = 0.004f;

// Written as a negated comparison so that a NaN alpha also counts as not drawn.
bool Drawn(const Graphic& graphic) {
    if (!(graphic.Alpha() > kInvisible) || !graphic.Rectangle()) return false;
    const auto* label = dynamic_cast<const TextLabel*>(&graphic);
    return !label || !label->Text().empty();
}

}  // namespace

float HudBandBottom(std::span<const Rect> shown, Vec2 screen) {
    float bottom = screen.y;
    const float area = screen.x * screen.y;
    for (const Rect& r : shown) {
        if (r.width * r.height >= kLargestShare * area) continue;
        // y grows upwards. On a screen 900 high this is 600: a badge from 800 to 850 puts the
        // bottom at 800, one from 500 to 700 is held at 600, and one that ends at 550 is passed
        // over.
        const float lowest = screen.y * (1 - kHudBandMostShare);
        if (r.y + r.height < lowest) continue;
        bottom = std::min(bottom, std::max(r.y, lowest));
    }
    return bottom;
}

float HudBand::Measure(engine::UISystem& ui, Vec2 screen) {
    ui.CollectCanvasGraphics(_graphics);
    _shown.clear();
    for (const Graphic* graphic : _graphics)
        if (Drawn(*graphic)) _shown.push_back(graphic->Rectangle()->ScreenRect());
    return HudBandBottom(_shown, screen);
}

}  // namespace frontend
