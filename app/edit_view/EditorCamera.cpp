/*
 * Keeps a view as a target point, yaw, pitch and distance, and works out the camera's position and
 * rotation from them on demand. Moves change only those values; the camera node follows when Apply
 * is called.
 */
#include "app/edit_view/EditorCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/SceneNode.h"

namespace {
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
}

Quat EditorCamera::Rotation() const {
    return Quat::Euler({_pitch, _yaw, 0});
}

Vec3 EditorCamera::Position() const {
    // Backs off from the target against the view direction: distance 25 at pitch 50 stands about
    // 19 m up and 16 m back.
    return _target - Rotation() * Vec3::Forward() * _distance;
}

void EditorCamera::Orbit(float yawDegrees, float pitchDegrees) {
    // Wraps yaw into -180..180: 170 plus 20 becomes -170.
    _yaw = std::remainder(_yaw + yawDegrees, 360.0f);
    _pitch = std::clamp(_pitch + pitchDegrees, kMinPitch, kMaxPitch);
}

void EditorCamera::Pan(Vec2 viewFraction, float verticalFieldOfView, float aspect) {
    // The view's height at the point, so the ground under the pointer keeps up with it.
    const float height = 2.0f * _distance * std::tan(verticalFieldOfView * 0.5f * kDegrees);
    // Yaw alone, without pitch, keeps the slide level.
    const Quat turn = Quat::AngleAxis(_yaw, Vec3::Up());
    const Vec3 right = turn * Vec3::Right();
    const Vec3 ahead = turn * Vec3::Forward();
    _target += right * (viewFraction.x * height * aspect) + ahead * (viewFraction.y * height);
}

void EditorCamera::Zoom(float steps) {
    _distance = std::clamp(_distance * std::pow(5.0f / 6.0f, steps), kMinDistance, kMaxDistance);
}

void EditorCamera::Frame(const Bounds& box, float verticalFieldOfView, float aspect) {
    _target = box.Center();
    // Half the diagonal is a sphere around the box; the floor of 0.5 keeps an empty box from
    // giving distance 0.
    const float radius = std::max(box.Size().Magnitude() * 0.5f, 0.5f);
    const float halfVertical = verticalFieldOfView * 0.5f * kDegrees;
    const float halfHorizontal = std::atan(std::tan(halfVertical) * std::max(aspect, 0.01f));
    const float half = std::min(halfVertical, halfHorizontal);
    // Sine, as the view's edge touches the sphere: radius 5 at a half angle of 30 degrees gives
    // 10.
    _distance = std::clamp(radius / std::sin(half), kMinDistance, kMaxDistance);
}

void EditorCamera::Apply(Camera& camera) const {
    camera.Node().SetPositionAndRotation(Position(), Rotation());
}
