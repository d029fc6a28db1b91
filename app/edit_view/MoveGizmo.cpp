#include "app/edit_view/MoveGizmo.h"

#include <cmath>

#include "app/edit_view/GridSnap.h"
#include "platform/Camera.h"

namespace {

// Where on the axis line through `origin` the ray passes closest; nothing when the two run
// (nearly) parallel and every point is as close as another.
std::optional<float> AlongAxis(Vec3 origin, Vec3 axis, const Ray& ray) {
    const Vec3 w = origin - ray.origin;
    const float b = Dot(axis, ray.direction);
    const float denominator = 1.0f - b * b;
    if (denominator < 1e-4f) return std::nullopt;
    return (b * Dot(ray.direction, w) - Dot(axis, w)) / denominator;
}

std::optional<Vec3> OnGround(Vec3 origin, const Ray& ray) {
    if (std::fabs(ray.direction.y) < 1e-3f) return std::nullopt;
    float enter = 0;
    if (!Plane(Vec3::Up(), origin).Raycast(ray, enter)) return std::nullopt;
    return ray.GetPoint(enter);
}

bool InsideQuad(Vec2 p, const std::array<Vec2, 4>& quad) {
    // The same side of every edge, whichever way round the corners run on screen.
    int positive = 0, negative = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 a = quad[i], b = quad[(i + 1) % 4];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        (cross >= 0 ? positive : negative) += 1;
    }
    return positive == 4 || negative == 4;
}

}  // namespace

Vec2 MoveGizmo::ArrowTip(GizmoHandle axis) const {
    return _view.Project(_view.Origin() + HandleAxis(axis) * _view.Metres(kArrowPixels));
}

std::array<Vec2, 4> MoveGizmo::GroundSquare() const {
    const float from = _view.Metres(kArrowPixels * kSquareFrom), to = _view.Metres(kArrowPixels * kSquareTo);
    const Vec3 o = _view.Origin();
    return {_view.Project(o + Vec3{from, 0, from}), _view.Project(o + Vec3{to, 0, from}),
            _view.Project(o + Vec3{to, 0, to}), _view.Project(o + Vec3{from, 0, to})};
}

GizmoHandle MoveGizmo::HandleAt(Vec2 screen) const {
    if (InsideQuad(screen, GroundSquare())) return GizmoHandle::Ground;
    // Seen from straight ahead two arrows lie along one line on screen (up and away both point
    // up the screen): of the arrows near enough, the one whose tip is nearest wins.
    GizmoHandle best = GizmoHandle::None;
    float score = 0;
    for (GizmoHandle axis : {GizmoHandle::X, GizmoHandle::Y, GizmoHandle::Z}) {
        const Vec2 tip = ArrowTip(axis);
        const float d = DistanceToSegment(screen, _view.Center(), tip);
        if (d > kGrabPixels) continue;
        const float s = d + 0.25f * (screen - tip).Magnitude();
        if (best == GizmoHandle::None || s < score) {
            best = axis;
            score = s;
        }
    }
    return best;
}

std::optional<MoveDrag> MoveDrag::Begin(const Camera& camera, Vec3 origin, GizmoHandle handle, Vec2 screen) {
    const Ray ray = camera.ScreenPointToRay(screen);
    if (handle == GizmoHandle::Ground) {
        const std::optional<Vec3> at = OnGround(origin, ray);
        if (!at) return std::nullopt;
        return MoveDrag(handle, origin, 0, *at);
    }
    if (handle == GizmoHandle::None) return std::nullopt;
    const std::optional<float> along = AlongAxis(origin, HandleAxis(handle), ray);
    if (!along) return std::nullopt;
    return MoveDrag(handle, origin, *along, {});
}

std::optional<Vec3> MoveDrag::Offset(const Camera& camera, Vec2 screen, float step) const {
    const Ray ray = camera.ScreenPointToRay(screen);
    if (_handle == GizmoHandle::Ground) {
        const std::optional<Vec3> at = OnGround(_origin, ray);
        if (!at) return std::nullopt;
        const Vec3 moved = *at - _onGround;
        return Vec3{SnapTo(moved.x, step), 0, SnapTo(moved.z, step)};
    }
    const Vec3 axis = HandleAxis(_handle);
    const std::optional<float> along = AlongAxis(_origin, axis, ray);
    if (!along) return std::nullopt;
    return axis * SnapTo(*along - _along, step);
}
