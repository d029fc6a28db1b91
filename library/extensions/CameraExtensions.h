#pragma once
// Where the camera's ray through a screen point meets a plane.

#include "platform/Camera.h"
#include "platform/Math.h"

namespace CameraExtensions {
// The point on the ray's line at the plane of normal (0, 0, 1) through (0, 0, z). A plane
// behind the camera gives a point behind it; a ray parallel to the plane gives its origin.
Vec3 GetWorldPositionOnPlane(const Camera& camera, Vec2 screenPosition, float z);
// The same for the plane of `inNormal` through `inPoint`.
Vec3 GetWorldPositionOnPlane(const Camera& camera, Vec2 screenPosition, Vec3 inNormal, Vec3 inPoint);
}  // namespace CameraExtensions
