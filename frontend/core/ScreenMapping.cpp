/*
 * Converts window points, touch fractions and bottom-left screen points by scaling and by flipping
 * y against the drawable height.
 */
#include "frontend/core/ScreenMapping.h"

#include <algorithm>

namespace frontend {
namespace {

Vec2Int AtLeastOne(Vec2Int size) {
    return {std::max(size.x, 1), std::max(size.y, 1)};
}

}  // namespace

ScreenMapping::ScreenMapping(Vec2Int windowPoints, Vec2Int drawablePixels)
    : _points(AtLeastOne(windowPoints)), _pixels(AtLeastOne(drawablePixels)) {}

Vec2 ScreenMapping::WindowPointToScreen(Vec2 point) const {
    float sx = static_cast<float>(_pixels.x) / static_cast<float>(_points.x);
    float sy = static_cast<float>(_pixels.y) / static_cast<float>(_points.y);
    // With 800 x 600 points on 1600 x 1200 pixels, the mouse at (100, 50) becomes (200, 1100).
    return {point.x * sx, static_cast<float>(_pixels.y) - point.y * sy};
}

Vec2 ScreenMapping::TouchToScreen(Vec2 fraction) const {
    return {fraction.x * static_cast<float>(_pixels.x), (1.0f - fraction.y) * static_cast<float>(_pixels.y)};
}

Vec2 ScreenMapping::ScreenToPixel(Vec2 screenPoint) const {
    return {screenPoint.x, static_cast<float>(_pixels.y) - screenPoint.y};
}

PixelRect ScreenMapping::ScreenRectToPixels(Rect screenRect) const {
    // The upper edge on screen becomes the smaller y: y 100 and height 50 on 1200 pixels give 1050
    // to 1100.
    float top = static_cast<float>(_pixels.y) - (screenRect.y + screenRect.height);
    return {{screenRect.x, top}, {screenRect.x + screenRect.width, top + screenRect.height}};
}

}  // namespace frontend
