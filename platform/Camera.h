#pragma once
// A perspective camera. Its position and rotation are those of its node; it looks along the
// node's forward (+Z) with the node's up as up. Screen points are in pixels from the
// bottom-left corner of the screen (x right, y up); their z is the depth in front of the
// camera along its forward axis, in world units.

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ray.h"

class Camera final : public Component {
public:
    float fieldOfView = 60.0f;     // vertical, degrees [Limit: 1 .. 179]
    float nearClipPlane = 0.3f;    // [Limit: > 0]
    float farClipPlane = 1000.0f;  // [Limit: > nearClipPlane]

    // The first active camera whose node is tagged "MainCamera", else the first active camera,
    // else nothing. It searches the scene, so callers keep what it returns.
    static Camera* Main();

    Vec3 Forward() const;
    Vec3 Right() const;
    Vec3 Up() const;
    // Screen width divided by screen height.
    float Aspect() const;

    Vec3 WorldToScreenPoint(Vec3 worldPoint) const;
    // The world point at screenPoint.z in front of the camera under the screen point.
    Vec3 ScreenToWorldPoint(Vec3 screenPoint) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(Vec2 screenPoint) const;

    // For the renderer. The view keeps our axes (forward +Z), so the projection is the
    // left-handed one; clip depth runs from -1 at the near plane to 1 at the far plane.
    Mat4 WorldToCameraMatrix() const;
    Mat4 ProjectionMatrix() const;

    void Fields(FieldVisitor& visitor) override;
};
