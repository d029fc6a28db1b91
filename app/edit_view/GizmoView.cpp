/*
 * Measures the view once at a gizmo's origin, then converts between world and screen through the
 * camera. It holds a pointer to that camera, which must outlive it.
 */
#include "app/edit_view/GizmoView.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Screen.h"

std::optional<GizmoView> GizmoView::At(const Camera& camera, Vec3 origin) {
    const Vec3 screen = camera.WorldToScreenPoint(origin);
    if (screen.z <= camera.nearClipPlane) return std::nullopt;
    const float halfHeight = std::tan(camera.fieldOfView * std::numbers::pi_v<float> / 360.0f);
    // At depth 10 with a 60 degree field of view and 1080 rows, a pixel spans about 0.011 m.
    const float metresPerPixel =
        2.0f * screen.z * halfHeight / static_cast<float>(std::max(Screen::Height(), 1));
    return GizmoView(camera, origin, {screen.x, screen.y}, metresPerPixel);
}

Vec2 GizmoView::Project(Vec3 world) const {
    const Vec3 s = _camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

Ray GizmoView::RayThrough(Vec2 screen) const {
    return _camera->ScreenPointToRay(screen);
}

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a, ap = point - a;
    const float length = ab.SqrMagnitude();
    // Clamping holds the nearest point between the ends; a segment of no length measures to `a`.
    const float t = length > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / length, 0.0f, 1.0f) : 0.0f;
    return (point - (a + ab * t)).Magnitude();
}
