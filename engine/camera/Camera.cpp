/*
 * Picks the main camera and converts points between world and screen space. Camera space has z
 * pointing forward, and a screen point carries its camera-space depth in z, which is how
 * ScreenToWorldPoint can undo WorldToScreenPoint. The point conversions and the two matrices each
 * work from the same pose, vertical field of view and aspect, so a changed convention in one has
 * to be carried into the others.
 */
#include "platform/Camera.h"

#include <cmath>
#include <cstring>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>
#include <numbers>

#include "platform/Fields.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"
#include "platform/Screen.h"

namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
// Points on the camera's own plane have no screen position; they are treated as this close.
constexpr float kMinDepth = 1e-6f;

// Copies the bytes as they lie, so Mat4 has to keep glm's column-major element order and size.
Mat4 FromGlm(const glm::mat4& g) {
    Mat4 m;
    std::memcpy(m.m, glm::value_ptr(g), sizeof m.m);
    return m;
}

}  // namespace

// Visited in place: the lookup runs whenever a cached camera is gone (or is never cached),
// and a list of every active component would be a heap allocation each time.
Camera* Camera::Main() {
    Camera* tagged = nullptr;
    Camera* first = nullptr;
    Scene::ForEachActive<Camera>([&](Camera& camera) {
        if (!camera.IsActiveAndEnabled()) return false;
        if (camera.Node().CompareTag("MainCamera")) {
            tagged = &camera;
            return true;
        }
        if (!first) first = &camera;
        return false;
    });
    // A tagged camera wins over an untagged one met earlier; the first enabled camera is only the
    // fallback, and null comes back when there is neither.
    return tagged ? tagged : first;
}

Vec3 Camera::Forward() const {
    return Node().Forward();
}
Vec3 Camera::Right() const {
    return Node().Right();
}
Vec3 Camera::Up() const {
    return Node().Up();
}

float Camera::Aspect() const {
    // Cast before dividing: as integers 1080 / 1920 would be 0 instead of 0.5625.
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

Vec3 Camera::WorldToScreenPoint(Vec3 worldPoint) const {
    const SceneNode& node = Node();
    Vec3 local = node.Rotation().Inverse() * (worldPoint - node.Position());
    // Only the size is clamped; the sign stays, so a point just behind the camera is still
    // projected as one behind it.
    float depth = std::fabs(local.z) < kMinDepth ? std::copysign(kMinDepth, local.z) : local.z;
    // Half the view's height at depth 1. For a field of view of 60 it is tan 30, about 0.577, so a
    // point 10 ahead and 5.77 up gets ndcY 1, which maps to y = Screen::Height().
    float halfHeight = std::tan(fieldOfView * kDegreesToRadians * 0.5f);
    float ndcX = local.x / (depth * halfHeight * Aspect());
    float ndcY = local.y / (depth * halfHeight);
    // The returned z is the unclamped depth, negative behind the camera.
    return {(ndcX + 1) * 0.5f * static_cast<float>(Screen::Width()),
            (ndcY + 1) * 0.5f * static_cast<float>(Screen::Height()), local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screenPoint) const {
    float ndcX = screenPoint.x / static_cast<float>(Screen::Width()) * 2 - 1;
    float ndcY = screenPoint.y / static_cast<float>(Screen::Height()) * 2 - 1;
    float halfHeight = std::tan(fieldOfView * kDegreesToRadians * 0.5f);
    Vec3 local{ndcX * screenPoint.z * halfHeight * Aspect(), ndcY * screenPoint.z * halfHeight,
               screenPoint.z};
    const SceneNode& node = Node();
    return node.Position() + node.Rotation() * local;
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
    Vec3 onNear = ScreenToWorldPoint({screenPoint.x, screenPoint.y, nearClipPlane});
    // The direction is measured to depth 1 rather than to the near plane, so it does not depend on
    // nearClipPlane; the ray still starts on that plane.
    Vec3 onUnit = ScreenToWorldPoint({screenPoint.x, screenPoint.y, 1});
    return {onNear, (onUnit - Node().Position()).Normalized()};
}

Mat4 Camera::WorldToCameraMatrix() const {
    const SceneNode& node = Node();
    // Scale is fixed at one, so a scaled node does not stretch the view; WorldToScreenPoint
    // ignores scale as well.
    Mat4 pose = Mat4::TRS(node.Position(), node.Rotation(), Vec3::One());
    return FromGlm(glm::inverse(glm::make_mat4(pose.m)));
}

Mat4 Camera::ProjectionMatrix() const {
    // Left-handed to match the forward z used above, with clip depth running from -1 to 1.
    return FromGlm(
        glm::perspectiveLH_NO(fieldOfView * kDegreesToRadians, Aspect(), nearClipPlane, farClipPlane));
}

void Camera::Fields(FieldVisitor& v) {
    v.Field("fieldOfView", fieldOfView);
    v.Field("nearClipPlane", nearClipPlane);
    v.Field("farClipPlane", farClipPlane);
}
