#pragma once
// The window in the three spaces the front end meets. SDL reports the mouse in window points
// (top-left, y down); GL and the overlay draw in drawable pixels (top-left, y down), which on
// a high-density display are more than the points; the engine's screen points are drawable
// pixels from the bottom-left corner, y up, so the UI layout sees the real pixel count.

#include "platform/Math.h"
#include "platform/Rect.h"

namespace frontend {

// A rectangle in drawable pixels, top-left origin, y down.
struct PixelRect {
    Vec2 min;
    Vec2 max;
    constexpr bool operator==(const PixelRect&) const = default;
};

class ScreenMapping {
public:
    ScreenMapping() = default;
    // Sizes of 0 count as 1, so a minimised window maps to something finite.
    ScreenMapping(Vec2Int windowPoints, Vec2Int drawablePixels);

    Vec2Int DrawableSize() const { return _pixels; }
    Vec2Int WindowSize() const { return _points; }

    // A mouse position.
    Vec2 WindowPointToScreen(Vec2 point) const;
    // A finger position as SDL gives it: fractions of the window from its top-left corner.
    Vec2 TouchToScreen(Vec2 fraction) const;
    // Where the overlay draws a screen point.
    Vec2 ScreenToPixel(Vec2 screenPoint) const;
    // A UI rectangle (UIRect::ScreenRect) as the overlay draws it.
    PixelRect ScreenRectToPixels(Rect screenRect) const;

private:
    Vec2Int _points{1, 1};
    Vec2Int _pixels{1, 1};
};

}  // namespace frontend
