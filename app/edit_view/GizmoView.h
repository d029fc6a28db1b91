#pragma once
// Where a gizmo stands in the view: its world origin, its place on the screen and how many
// metres a pixel spans there, so handles keep one size on screen however near the camera is.
// Screen points are pixels from the bottom-left corner, as the camera gives them.

#include <optional>

#include "platform/Math.h"
#include "platform/Ray.h"

class Camera;

class GizmoView {
public:
    // Nothing when the origin is behind the camera (there is nothing to draw or take hold of).
    static std::optional<GizmoView> At(const Camera& camera, Vec3 origin);

    Vec3 Origin() const { return _origin; }
    Vec2 Center() const { return _center; }
    // A length of `pixels` on screen, in metres at the origin.
    float Metres(float pixels) const { return pixels * _metresPerPixel; }
    Vec2 Project(Vec3 world) const;
    Ray RayThrough(Vec2 screen) const;

private:
    GizmoView(const Camera& camera, Vec3 origin, Vec2 center, float metresPerPixel)
        : _camera(&camera), _origin(origin), _center(center), _metresPerPixel(metresPerPixel) {}

    const Camera* _camera;
    Vec3 _origin;
    Vec2 _center;
    float _metresPerPixel;
};

// How far a screen point lies from the segment between two others.
float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b);
