/*
 * Turns pointer positions into angles round an axis ring, and finds which ring a screen point is
 * near. RingBasis fixes where angle zero lies and which way is positive, both for the points put
 * on screen and for the angle measured under the pointer, so the two agree. A TurnDrag takes its
 * first angle in Begin, and each Follow adds the change since the angle before.
 */
#include "app/edit_view/RotateGizmo.h"

#include <cmath>

#include "app/edit_view/GridSnap.h"
#include "platform/Camera.h"

namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// The pointer's angle round the ring, degrees from `u` towards `v`.
std::optional<float> AngleOnRing(Vec3 origin, GizmoHandle axis, const Ray& ray) {
    const Vec3 normal = HandleAxis(axis);
    // For a ray direction of unit length, below 0.02 means within about 1.1 degrees of the ring's
    // plane, where a tiny pointer move would throw the meeting point far away.
    if (std::fabs(Dot(normal, ray.direction)) < 0.02f) return std::nullopt;
    float enter = 0;
    if (!Plane(normal, origin).Raycast(ray, enter)) return std::nullopt;
    Vec3 u, v;
    RingBasis(axis, u, v);
    const Vec3 at = ray.GetPoint(enter) - origin;
    return std::atan2(Dot(at, v), Dot(at, u)) * kDegrees;
}

}  // namespace

void RingBasis(GizmoHandle axis, Vec3& u, Vec3& v) {
    switch (axis) {
        case GizmoHandle::X:
            u = Vec3::Up(), v = Vec3::Forward();
            return;
        case GizmoHandle::Z:
            u = Vec3::Right(), v = Vec3::Up();
            return;
        default:
            u = Vec3::Forward(), v = Vec3::Right();
            return;
    }
}

Vec2 RotateGizmo::RingPoint(GizmoHandle axis, int i) const {
    Vec3 u, v;
    RingBasis(axis, u, v);
    const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kRingSegments;
    const float radius = _view.Metres(kRingPixels * (axis == GizmoHandle::Y ? 1.0f : kSideRings));
    return _view.Project(_view.Origin() + (u * std::cos(a) + v * std::sin(a)) * radius);
}

GizmoHandle RotateGizmo::HandleAt(Vec2 screen) const {
    GizmoHandle best = GizmoHandle::None;
    float nearest = kGrabPixels;
    for (GizmoHandle axis : {GizmoHandle::X, GizmoHandle::Y, GizmoHandle::Z})
        for (int i = 0; i < kRingSegments; ++i) {
            // Point 64 falls on point 0 again, so the last segment closes the ring.
            const float d = DistanceToSegment(screen, RingPoint(axis, i), RingPoint(axis, i + 1));
            if (d <= nearest) {
                nearest = d;
                best = axis;
            }
        }
    return best;
}

std::optional<TurnDrag> TurnDrag::Begin(const Camera& camera, Vec3 origin, GizmoHandle axis, Vec2 screen) {
    if (axis != GizmoHandle::X && axis != GizmoHandle::Y && axis != GizmoHandle::Z) return std::nullopt;
    const std::optional<float> angle = AngleOnRing(origin, axis, camera.ScreenPointToRay(screen));
    if (!angle) return std::nullopt;
    return TurnDrag(axis, origin, *angle);
}

float TurnDrag::Follow(const Camera& camera, Vec2 screen, float step) {
    if (const std::optional<float> angle = AngleOnRing(_origin, _axis, camera.ScreenPointToRay(screen))) {
        // The angle jumps at 180 degrees, so the shorter way round is taken: from 170 to -170 the
        // difference of -340 becomes 20. The total is kept unsnapped, so moves smaller than a step
        // still add up.
        _total += std::remainder(*angle - _last, 360.0f);
        _last = *angle;
    }
    return SnapTo(_total, step);
}
