#pragma once
// Where a label of the scene is drawn, moved from where its node projects so that it reads
// and hides nothing the player must see: out of the HUD's band at the top of the screen, off
// the character, inside the screen. A label moved a little is moved and shown whole; a label
// whose place lies far inside the band or outside the screen fades out, since what it names
// is hidden there too. Rectangles are screen pixels from the bottom-left corner.

#include <optional>
#include <span>

#include "platform/Math.h"
#include "platform/Rect.h"

namespace frontend {

struct LabelSurroundings {
    Vec2 screen;
    // Where the HUD's band begins: labels stay below this height. The screen's height
    // without a band.
    float hudBottom = 0;
    // The character's rectangle: the player looks there all the time, and a label over it
    // or hidden by it half reads.
    std::optional<Rect> character;
    // The other labels' plates where they would be drawn unmoved: a label moved off the
    // character does not land on one of them.
    std::span<const Rect> others;
};

struct LabelPlace {
    Rect rect;
    float alpha = 1;  // a share of the label's own alpha: 1 whole, 0 not drawn
};

// How much of a label is drawn once it stays over the character, with no room to move near
// its place (within kLabelFarthestMove of its height, clear of the band and the other labels).
constexpr float kLabelOverCharacterAlpha = 0.25f;
constexpr float kLabelFarthestMove = 2.5f;

LabelPlace PlaceLabel(Rect label, const LabelSurroundings& around);

}  // namespace frontend
