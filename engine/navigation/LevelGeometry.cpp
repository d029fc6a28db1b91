#include "engine/navigation/LevelGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/CharacterMotor.h"
#include "platform/Log.h"
#include "platform/Navigation.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"

namespace engine {
namespace {

// Corner i has +x when bit 0 is set, +y with bit 1, +z with bit 2.
using Corners = std::array<Vec3, 8>;

// Each face as a quad whose winding faces outwards for a box of positive scale.
constexpr int kFaces[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {1, 3, 7, 5},
                              {0, 4, 6, 2}, {4, 5, 7, 6}, {0, 2, 3, 1}};

Vec3 Pick(int corner, Vec3 low, Vec3 high) {
    return {corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z};
}

// Box colliders turn with their node; for the other shapes their world bounds are close
// enough, and err on the side of blocking.
Corners CornersOf(const Collider& collider) {
    Corners corners;
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        Vec3 half = box->size * 0.5f;
        for (int i = 0; i < 8; ++i)
            corners[static_cast<std::size_t>(i)] =
                collider.Node().TransformPoint(Pick(i, box->center - half, box->center + half));
    } else {
        Bounds bounds = collider.WorldBounds();
        for (int i = 0; i < 8; ++i) corners[static_cast<std::size_t>(i)] = Pick(i, bounds.min, bounds.max);
    }
    return corners;
}

bool IsFinite(const Corners& corners) {
    return std::all_of(corners.begin(), corners.end(),
                       [](Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); });
}

Vec3 Average(const Corners& corners) {
    Vec3 sum;
    for (Vec3 c : corners) sum += c;
    return sum / 8.0f;
}

void AddBox(LevelGeometry& geometry, const Corners& corners, bool floor) {
    const int base = static_cast<int>(geometry.vertices.size() / 3);
    for (Vec3 c : corners) geometry.vertices.insert(geometry.vertices.end(), {c.x, c.y, c.z});
    const Vec3 centre = Average(corners);
    for (const auto& face : kFaces) {
        auto at = [&](int k) { return corners[static_cast<std::size_t>(face[k])]; };
        Vec3 normal = Cross(at(1) - at(0), at(2) - at(0));
        Vec3 faceCentre = (at(0) + at(1) + at(2) + at(3)) * 0.25f;
        // A negative scale mirrors the box and with it every winding.
        bool flip = Dot(normal, faceCentre - centre) < 0;
        int a = base + face[0], b = base + face[1], c = base + face[2], d = base + face[3];
        if (flip) std::swap(b, d);
        geometry.triangles.insert(geometry.triangles.end(), {a, b, c, a, c, d});
        geometry.fromFloor.insert(geometry.fromFloor.end(), 2, floor ? 1 : 0);
    }
}

// The convex outline of the corners seen from above (monotone chain), into `outline`.
void OutlineOf(const Corners& corners, float y, std::vector<float>& outline) {
    std::array<Vec2, 8> points;
    for (std::size_t i = 0; i < 8; ++i) points[i] = {corners[i].x, corners[i].z};
    std::sort(points.begin(), points.end(),
              [](Vec2 p, Vec2 q) { return p.x < q.x || (p.x == q.x && p.y < q.y); });
    auto turn = [](Vec2 o, Vec2 p, Vec2 q) { return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x); };
    std::array<Vec2, 16> hull;
    std::size_t n = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        while (n >= 2 && turn(hull[n - 2], hull[n - 1], points[i]) <= 0) --n;
        hull[n++] = points[i];
    }
    for (std::size_t i = 7, lower = n + 1; i-- > 0;) {
        while (n >= lower && turn(hull[n - 2], hull[n - 1], points[i]) <= 0) --n;
        hull[n++] = points[i];
    }
    outline.clear();
    for (std::size_t i = 0; i + 1 < n; ++i) outline.insert(outline.end(), {hull[i].x, y, hull[i].y});
}

bool IsLevelGeometry(const Collider& collider) {
    if (collider.isTrigger || !collider.IsEnabled()) return false;
    const SceneNode& node = collider.Node();
    return !node.GetComponentInParent<PathGridExclude>() && !node.GetComponentInParent<NavigationAgent>() &&
           !node.GetComponentInParent<CharacterMotor>();
}

}  // namespace

bool LevelGeometry::HasFloor() const {
    return std::find(fromFloor.begin(), fromFloor.end(), 1) != fromFloor.end();
}

void LevelGeometry::ReadScene() {
    vertices.clear();
    triangles.clear();
    fromFloor.clear();
    // Obstacles are overwritten in place, so their outlines keep their storage too.
    std::size_t obstacleCount = 0;
    // Visited in place: reading a collider changes nothing in the scene.
    Scene::ForEachActive<const Collider>([&](const Collider& collider) {
        if (!IsLevelGeometry(collider)) return;
        const Corners corners = CornersOf(collider);
        if (!IsFinite(corners)) {
            Log::Error("Navigation: the collider on '" + collider.Node().Name() +
                       "' has a position or size that is not a number; it is left out of the path grid");
            return;
        }
        AddBox(*this, corners, collider.walkable);
        if (collider.walkable) return;
        auto [low, high] =
            std::minmax_element(corners.begin(), corners.end(), [](Vec3 p, Vec3 q) { return p.y < q.y; });
        if (obstacleCount == obstacles.size()) obstacles.emplace_back();
        Obstacle& obstacle = obstacles[obstacleCount++];
        OutlineOf(corners, low->y, obstacle.outline);
        obstacle.bottom = low->y;
        obstacle.top = high->y;
    });
    obstacles.resize(obstacleCount);
}

}  // namespace engine
