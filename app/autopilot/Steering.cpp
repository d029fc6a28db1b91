#include "app/autopilot/Steering.h"

#include <cmath>

#include "app/replay/InputChannel.h"
#include "platform/Camera.h"

namespace {

// The character should close this much of the distance within the headway window.
constexpr float kMinimumHeadway = 0.25f;
constexpr double kHeadwayWindow = 0.75;
constexpr double kSidestepSeconds = 0.6;
// How far the stick turns off the straight line while sidestepping, in radians.
constexpr float kSidestepAngle = 1.2f;
// Drags that move the finger less than this (screen pixels) are not worth an event.
constexpr float kDragResolution = 1.0f;
// Deep enough to reach full deflection even after rounding.
constexpr float kOverdrag = 1.1f;

float FloorDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

Vec2 Rotated(Vec2 v, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

void Steering::Towards(const Camera& camera, Vec3 from, Vec3 target, float radius, Vec2 pressPoint,
                       float rangePixels, double now) {
    const float distance = FloorDistance(from, target);
    if (distance <= radius) {
        Stop();
        return;
    }
    if (!_held) {
        _input.Press(pressPoint);
        _held = true;
        _pressedAt = pressPoint;
        _lastDrag = pressPoint;
        _checkedAt = now;
        _checkedDistance = distance;
    }
    if (now - _checkedAt >= kHeadwayWindow) {
        if (_checkedDistance - distance < kMinimumHeadway && _sidestepUntil < now) {
            _sidestepUntil = now + kSidestepSeconds;
            _sidestepSign = -_sidestepSign;
        }
        _checkedAt = now;
        _checkedDistance = distance;
    }
    // Close by, a shorter drag walks slower so the character stops on the spot.
    const float deflection = distance < 1.0f ? 0.5f + 0.5f * distance : kOverdrag;
    const Vec2 drag = _pressedAt + DragDirection(camera, from, target, now) * (rangePixels * deflection);
    if ((drag - _lastDrag).Magnitude() < kDragResolution) return;
    _input.Move(drag);
    _lastDrag = drag;
}

void Steering::Stop() {
    if (!_held) return;
    _input.Release();
    _held = false;
    _sidestepUntil = -1;
}

Vec2 Steering::DragDirection(const Camera& camera, Vec3 from, Vec3 target, double now) {
    const Vec3 a = camera.WorldToScreenPoint(from);
    const Vec3 b = camera.WorldToScreenPoint(Vec3{target.x, from.y, target.z});
    Vec2 onScreen{b.x - a.x, b.y - a.y};
    const float length = onScreen.Magnitude();
    onScreen = length > 0 ? onScreen / length : Vec2{0, 1};
    if (now < _sidestepUntil) onScreen = Rotated(onScreen, kSidestepAngle * _sidestepSign);
    return onScreen;
}
