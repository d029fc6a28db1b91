#include "frontend/core/LabelPlacement.h"

#include <algorithm>
#include <cmath>

namespace frontend {
namespace {

// Space kept between a label and what it keeps clear of, as a share of the label's height.
constexpr float kGap = 0.15f;

// A label moved by up to half its size is shown whole; by one and a half, not at all.
float FadeForMove(float moved, float size) {
    if (!(size > 0)) return moved > 0 ? 0.0f : 1.0f;
    return std::clamp(1.5f - moved / size, 0.0f, 1.0f);
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

float Top(const Rect& r) {
    return r.y + r.height;
}

}  // namespace

LabelPlace PlaceLabel(Rect label, const LabelSurroundings& around) {
    LabelPlace place{label, 1};
    Rect& r = place.rect;
    const float gap = kGap * r.height;

    // Inside the screen from side to side and above its bottom edge.
    float sideways = 0;
    if (r.width + 2 * gap > around.screen.x) {
        sideways = (around.screen.x - r.width) * 0.5f - r.x;  // wider than the screen: centred
    } else if (const float left = gap - r.x; left > 0) {
        sideways = left;
    } else if (const float right = (r.x + r.width) - (around.screen.x - gap); right > 0) {
        sideways = -right;
    }
    r.x += sideways;
    place.alpha *= FadeForMove(std::abs(sideways), r.width);
    if (const float below = gap - r.y; below > 0) {
        r.y += below;
        place.alpha *= FadeForMove(below, r.height);
    }

    // Under the HUD's band.
    const float ceiling = around.hudBottom - gap;
    if (const float into = Top(r) - ceiling; into > 0) {
        r.y -= into;
        place.alpha *= FadeForMove(into, r.height);
    }

    // Off the character, by the shorter way that stays near, under the band, on the screen and
    // off the other labels.
    if (around.character && Overlap(r, *around.character)) {
        const Rect& c = *around.character;
        const auto fits = [&](float move) {
            const Rect moved{r.x, r.y + move, r.width, r.height};
            if (std::abs(move) > kLabelFarthestMove * r.height || moved.y < 0 || Top(moved) > ceiling)
                return false;
            for (const Rect& other : around.others)
                if (Overlap(moved, other)) return false;
            return true;
        };
        const float down = (c.y - gap) - Top(r);
        const float up = (Top(c) + gap) - r.y;
        const bool downFits = fits(down), upFits = fits(up);
        if (downFits && (!upFits || -down <= up)) {
            r.y += down;
        } else if (upFits) {
            r.y += up;
        } else {
            place.alpha *= kLabelOverCharacterAlpha;
        }
    }
    return place;
}

}  // namespace frontend
