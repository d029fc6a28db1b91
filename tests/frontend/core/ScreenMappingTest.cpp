/*
 * Checks the conversions between window points, touch fractions and drawable pixels counted from
 * the bottom or the top. A mapping is built from the window's size in points and in pixels: their
 * ratio scales pointer input, and the pixel height flips y.
 */
#include "frontend/core/ScreenMapping.h"

#include <gtest/gtest.h>

#include <cmath>

namespace frontend {
namespace {

struct Case {
    const char* name;
    Vec2Int points;
    Vec2Int pixels;
    Rect screenRect;     // bottom-left origin
    PixelRect expected;  // top-left origin
};

TEST(ScreenMapping, UiRectanglesLandWherePeopleSeeThem) {
    const Case cases[] = {
        {"portrait, top-right counter", {540, 960}, {540, 960}, {380, 840, 160, 55}, {{380, 65}, {540, 120}}},
        {"high density doubles nothing of the layout",
         {540, 960},
         {1080, 1920},
         {0, 0, 100, 50},
         {{0, 1870}, {100, 1920}}},
        {"landscape", {960, 540}, {960, 540}, {10, 500, 20, 40}, {{10, 0}, {30, 40}}},
    };
    for (const Case& c : cases) {
        ScreenMapping m(c.points, c.pixels);
        // The counter's top edge is 840 + 55 = 895 from the bottom, so 960 - 895 = 65 from the
        // top.
        EXPECT_EQ(m.ScreenRectToPixels(c.screenRect), c.expected) << c.name;
    }
}

TEST(ScreenMapping, PointerPointsBecomeDrawablePixelsFromTheBottom) {
    ScreenMapping m({500, 1000}, {1000, 2000});
    // Two pixels per point give (200, 500) from the top, and 2000 - 500 = 1500 from the bottom.
    Vec2 mouse = m.WindowPointToScreen({100, 250});
    EXPECT_FLOAT_EQ(mouse.x, 200);
    EXPECT_FLOAT_EQ(mouse.y, 1500);
    Vec2 finger = m.TouchToScreen({0.25f, 0.25f});
    EXPECT_FLOAT_EQ(finger.x, 250);
    EXPECT_FLOAT_EQ(finger.y, 1500);
    // Back to where the overlay draws it.
    Vec2 pixel = m.ScreenToPixel(mouse);
    EXPECT_FLOAT_EQ(pixel.x, 200);
    EXPECT_FLOAT_EQ(pixel.y, 500);
}

TEST(ScreenMapping, MinimisedWindowStaysFinite) {
    // A zero size must not turn the ratio of pixels to points into 0 / 0, which is NaN.
    ScreenMapping m({0, 0}, {0, 0});
    Vec2 p = m.WindowPointToScreen({0, 0});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
}  // namespace frontend
