/*
 * Tests a screen point against a pixel rectangle and finds where the line from its centre towards
 * a point crosses the edge.
 */
#include "game/presentation/ScreenBox.h"

#include <algorithm>
#include <cmath>
#include <limits>

bool ScreenBox::Shows(Vec3 p) const {
    return p.z > 0 && p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY;
}

Vec2 ScreenBox::EdgeTowards(Vec3 p) const {
    const Vec2 centre{0.5f * (minX + maxX), 0.5f * (minY + maxY)};
    Vec2 way{p.x - centre.x, p.y - centre.y};
    if (p.z <= 0) way = way * -1.0f;
    if (way.SqrMagnitude() < 1e-6f) way = {0, -1};  // straight behind: point down, towards the player
    // The side reached first has the smallest scale. In a box 0..100 by 0..200, way (100, 50)
    // gives 0.5 and 2, so the edge point is (100, 125).
    float reach = std::numeric_limits<float>::max();
    if (way.x > 0) reach = std::min(reach, (maxX - centre.x) / way.x);
    if (way.x < 0) reach = std::min(reach, (minX - centre.x) / way.x);
    if (way.y > 0) reach = std::min(reach, (maxY - centre.y) / way.y);
    if (way.y < 0) reach = std::min(reach, (minY - centre.y) / way.y);
    return centre + way * reach;
}
