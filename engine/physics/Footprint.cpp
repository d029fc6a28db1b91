/*
 * Flattens a world shape onto the ground plane and answers point and circle queries about it in
 * 2D. Of chooses between two forms, and _round then tells the queries which fields to read:
 * _radius for a circle, the axes and half sizes for a rectangle. Rectangle queries take the point
 * into axis coordinates with Local, compare or clamp there, and turn the result back.
 */
#include "engine/physics/Footprint.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kEdge = 1e-4f;  // points this close to the edge count as on it

float Dot2(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
Vec2 Flat(Vec3 v) {
    return {v.x, v.z};
}

}  // namespace

Footprint Footprint::Of(const WorldShape& shape) {
    Footprint f;
    f._center = Flat(shape.center);
    if (shape.kind != ShapeKind::Box) {
        f._round = true;
        // A leaning segment widens the circle by its ground length: radius 0.5 with segment (0.3,
        // 1, 0.4) gives 1.0, while an upright one adds nothing.
        f._radius = shape.radius + Flat(shape.segment).Magnitude();
        return f;
    }
    // The box axis that points most nearly up is the one seen end-on from above.
    int up = 0;
    for (int i = 1; i < 3; ++i)
        if (std::fabs(shape.halfAxes[i].y) > std::fabs(shape.halfAxes[up].y)) up = i;
    Vec2 u = Flat(shape.halfAxes[(up + 1) % 3]), v = Flat(shape.halfAxes[(up + 2) % 3]);
    f._halfU = u.Magnitude();
    f._halfV = v.Magnitude();
    if (f._halfU > 1e-6f) f._axisU = u / f._halfU;
    // A side with no ground length has no direction of its own, so V becomes U turned a quarter.
    f._axisV = f._halfV > 1e-6f ? v / f._halfV : Vec2{-f._axisU.y, f._axisU.x};
    return f;
}

Vec2 Footprint::Local(Vec2 point) const {
    Vec2 d = point - _center;
    return {Dot2(d, _axisU), Dot2(d, _axisV)};
}

Vec2 Footprint::World(Vec2 local) const {
    return _center + _axisU * local.x + _axisV * local.y;
}

bool Footprint::Contains(Vec2 point) const {
    if (_round) return (point - _center).Magnitude() <= _radius + kEdge;
    Vec2 l = Local(point);
    return std::fabs(l.x) <= _halfU + kEdge && std::fabs(l.y) <= _halfV + kEdge;
}

Vec2 Footprint::ClosestPoint(Vec2 point) const {
    if (_round) {
        Vec2 d = point - _center;
        float m = d.Magnitude();
        return m <= _radius ? point : _center + d * (_radius / m);
    }
    Vec2 l = Local(point);
    return World({std::clamp(l.x, -_halfU, _halfU), std::clamp(l.y, -_halfV, _halfV)});
}

Vec2 Footprint::PushOut(Vec2 point, float radius) const {
    if (_round) {
        Vec2 d = point - _center;
        float m = d.Magnitude(), reach = _radius + radius;
        if (m >= reach) return {};
        return m > 1e-6f ? d * ((reach - m) / m) : Vec2{reach, 0};
    }
    Vec2 l = Local(point);
    Vec2 nearest{std::clamp(l.x, -_halfU, _halfU), std::clamp(l.y, -_halfV, _halfV)};
    Vec2 d = l - nearest;
    float m = d.Magnitude();
    if (m >= radius) return {};
    if (m > 1e-6f) {
        // A push is a direction, so it is turned back by the axes alone; World would add _center.
        Vec2 push = d * ((radius - m) / m);
        return _axisU * push.x + _axisV * push.y;
    }
    // The centre is inside: leave through the nearer side.
    float outU = _halfU - std::fabs(l.x), outV = _halfV - std::fabs(l.y);
    // With _halfU 2, l.x 1.5 and radius 0.5, outU is 0.5 and the push 1.0, which puts the circle
    // at 2.5, just touching the side.
    if (outU <= outV) return _axisU * ((l.x < 0 ? -1.0f : 1.0f) * (outU + radius));
    return _axisV * ((l.y < 0 ? -1.0f : 1.0f) * (outV + radius));
}

bool Footprint::Corners(std::array<Vec2, 4>& corners) const {
    if (_round) return false;
    corners = {World({-_halfU, -_halfV}), World({_halfU, -_halfV}), World({_halfU, _halfV}),
               World({-_halfU, _halfV})};
    return true;
}

}  // namespace engine
