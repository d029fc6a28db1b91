/*
 * Fits an orthographic shadow box around what the camera sees. FocusOf turns five screen points
 * into ten world points; SunViewProjection measures such points along the sun's axes and builds
 * the matrix from their bounds. The span passed to it must not be empty, or the bounds keep their
 * inverted start values.
 */
#include "frontend/core/SunFrustum.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Ray.h"

namespace frontend {
namespace {

constexpr float kStandingHeight = 4.0f;  // trucks and carried stacks rise this high
constexpr float kCasterMargin = 30.0f;   // tall things between the sun and the floor still cast

}  // namespace

ShadowFocus FocusOf(const Camera& camera, Vec2Int screen, float reach) {
    const float w = static_cast<float>(screen.x), h = static_cast<float>(screen.y);
    const Vec2 corners[5] = {{0, 0}, {w, 0}, {0, h}, {w, h}, {w * 0.5f, h * 0.5f}};
    const Plane floor(Vec3::Up(), Vec3{});
    ShadowFocus focus{};
    for (int i = 0; i < 5; ++i) {
        Ray ray = camera.ScreenPointToRay(corners[i]);
        float enter = 0;
        // A ray that misses the floor, or meets it too far away, stops at `reach`; setting its
        // height to 0 below then drops that point onto the floor.
        float distance = floor.Raycast(ray, enter) ? std::min(enter, reach) : reach;
        Vec3 ground = ray.GetPoint(distance);
        ground.y = 0;
        focus.points[2 * i] = ground;
        focus.points[2 * i + 1] = ground + Vec3{0, kStandingHeight, 0};
    }
    return focus;
}

Mat4 SunViewProjection(const SceneLight& light, std::span<const Vec3> focus, int mapSize) {
    const Vec3 f = (-light.toSun).Normalized();
    const Vec3 r = Cross(Vec3::Up(), f).Normalized();
    const Vec3 u = Cross(f, r);
    Vec3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
            std::numeric_limits<float>::max()};
    Vec3 hi = -lo;
    for (Vec3 p : focus) {
        Vec3 v{Dot(p, r), Dot(p, u), Dot(p, f)};
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    // f points away from the sun, so lowering lo.z extends the box towards it.
    lo.z -= kCasterMargin;
    // A square box of a fixed texel size: the map's resolution does not breathe with the view.
    float side = std::max(hi.x - lo.x, hi.y - lo.y);
    float texel = side / static_cast<float>(std::max(mapSize, 1));
    if (texel > 0) {
        // Flooring lo can move it down by almost a texel, so the side gains one to still hold hi:
        // side 40 with mapSize 1000 gives texel 0.04 and side about 40.04.
        side = std::ceil(side / texel + 1) * texel;
        lo.x = std::floor(lo.x / texel) * texel;
        lo.y = std::floor(lo.y / texel) * texel;
    }
    const float sx = 2.0f / std::max(side, 1e-3f), sy = sx, sz = 2.0f / std::max(hi.z - lo.z, 1e-3f);
    Mat4 m;
    const Vec3 rows[3] = {r * sx, u * sy, f * sz};
    // Each offset sends lo to -1: with lo.x 10 and sx 0.05 it is -1.5, and 10 * 0.05 - 1.5 = -1.
    const float offsets[3] = {-lo.x * sx - 1.0f, -lo.y * sy - 1.0f, -lo.z * sz - 1.0f};
    for (int row = 0; row < 3; ++row) {
        m.m[0 + row] = rows[row].x;
        m.m[4 + row] = rows[row].y;
        m.m[8 + row] = rows[row].z;
        m.m[12 + row] = offsets[row];
    }
    return m;
}

}  // namespace frontend
