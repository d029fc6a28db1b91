#pragma once
// The band along the top of the screen that the HUD's counters and badges take: the scene's
// labels stay below it, so no price slides under the money counter. It ends at the lowest
// bottom edge of what the HUD shows in the top third of the screen, and never below that
// third; panels and touch areas that cover half the screen or more are not part of it.
// Screen pixels from the bottom-left.

#include <span>
#include <vector>

#include "platform/Math.h"
#include "platform/Rect.h"

class Graphic;

namespace engine {
class UISystem;
}

namespace frontend {

// The share of the screen's height, from the top, that the band may take.
constexpr float kHudBandMostShare = 1.0f / 3.0f;

// `shown`: the rectangles of the HUD's visible graphics. The screen's height when none lies
// at the top.
float HudBandBottom(std::span<const Rect> shown, Vec2 screen);

// The band of what the canvases show this frame: their graphics that are drawn (not faded
// out, texts that say something).
class HudBand {
public:
    float Measure(engine::UISystem& ui, Vec2 screen);

private:
    std::vector<Graphic*> _graphics;
    std::vector<Rect> _shown;
};

}  // namespace frontend
