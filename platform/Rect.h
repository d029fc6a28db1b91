#pragma once
// An axis-aligned rectangle: a corner (x, y) and a size. UI rectangles use it in reference
// pixels and screen pixels with y up from the bottom-left corner; the immediate-mode debug GUI
// uses it in screen pixels with y down from the top-left corner.

#include "platform/Math.h"

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vec2 Size() const { return {width, height}; }
    // Edges included, so a touch exactly on the border of a button still counts.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};
