/*
 * Casts the camera's ray through a screen point onto a plane and returns the point at the signed
 * distance found; the z overload only builds the plane's normal and point.
 */
#include "library/extensions/CameraExtensions.h"

#include "platform/Ray.h"

namespace CameraExtensions {

Vec3 GetWorldPositionOnPlane(const Camera& camera, Vec2 screenPosition, float z) {
    return GetWorldPositionOnPlane(camera, screenPosition, Vec3::Forward(), {0, 0, z});
}

Vec3 GetWorldPositionOnPlane(const Camera& camera, Vec2 screenPosition, Vec3 inNormal, Vec3 inPoint) {
    Ray ray = camera.ScreenPointToRay(screenPosition);
    float distance = 0;
    Plane(inNormal, inPoint).Raycast(ray, distance);  // signed: also a plane behind counts
    return ray.GetPoint(distance);
}

}  // namespace CameraExtensions
