#include "game/player/CameraFrame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;
// The highest row looked at is kept this far below the horizon, so a top row near it cannot
// ask for a floor that reaches infinity.
constexpr float kBelowHorizon = 0.02f;

// The view of a camera one unit above the ground: for a screen row (-1 bottom, 1 top, as in
// clip space), how far ahead of the camera's foot the ground seen there lies and how far it is
// from the camera along the view axis. Both grow linearly with the camera's height.
struct UnitView {
    float sinPitch, cosPitch, tanHalfFov;

    float AxisDepth(float row) const { return 1.0f / (sinPitch - row * tanHalfFov * cosPitch); }
    float Ahead(float row) const { return (cosPitch + row * tanHalfFov * sinPitch) * AxisDepth(row); }
    // The highest row that still meets the ground.
    float HorizonRow() const { return sinPitch / (tanHalfFov * cosPitch); }
};

float ToClipRow(float fraction) {
    return 2.0f * fraction - 1.0f;
}

}  // namespace

FloorRect FloorRect::United(const FloorRect& other) const {
    if (Empty()) return other;
    if (other.Empty()) return *this;
    return {std::min(minX, other.minX), std::max(maxX, other.maxX), std::min(minZ, other.minZ),
            std::max(maxZ, other.maxZ), std::max(height, other.height)};
}

CameraFrame CameraFrame::Fit(const FloorRect& floor, float aspect, const FramingTuning& tuning) {
    const float pitch = std::clamp(tuning.pitchDegrees, 5.0f, 89.0f) * kRadians;
    const float halfFov = std::clamp(tuning.fieldOfViewDegrees, 1.0f, 179.0f) * 0.5f * kRadians;
    const UnitView view{std::sin(pitch), std::cos(pitch), std::tan(halfFov)};
    const float tanHalfWidth = aspect * view.tanHalfFov;
    const float horizon = view.HorizonRow() - kBelowHorizon;
    const float bottom = std::min(ToClipRow(tuning.bottomRow), horizon);
    const float top = std::clamp(ToClipRow(tuning.topRow), bottom, horizon);
    const float follow = std::clamp(ToClipRow(tuning.followRow), bottom, top);

    const float width = floor.maxX - floor.minX + 2 * tuning.margin;
    const float depth = floor.maxZ - floor.minZ + 2 * tuning.margin;
    // The ground is narrowest at the bottom row: a floor as wide as that row fits every row.
    const float heightForWidth = 0.5f * width / (view.AxisDepth(bottom) * tanHalfWidth);
    const float seenDepth = view.Ahead(top) - view.Ahead(bottom);
    const float heightForDepth = seenDepth > 0 ? depth / seenDepth : 0.0f;
    const float height =
        std::min(std::max(heightForWidth, heightForDepth), std::max(tuning.maxHeight, 1e-3f));

    CameraFrame frame;
    frame._pitchDegrees = pitch / kRadians;
    frame._groundY = floor.height;
    frame._offset = {0, height, -height * view.Ahead(follow)};

    const float halfSeen = height * view.AxisDepth(bottom) * tanHalfWidth;
    frame._minX = floor.minX - tuning.margin + halfSeen;
    frame._maxX = floor.maxX + tuning.margin - halfSeen;
    if (frame._minX > frame._maxX) frame._minX = frame._maxX = 0.5f * (floor.minX + floor.maxX);
    // The front edge at the bottom row at the lowest; a floor shallower than the view stays there.
    frame._minZ = floor.minZ - tuning.margin + height * (view.Ahead(follow) - view.Ahead(bottom));
    frame._maxZ =
        std::max(frame._minZ, floor.maxZ + tuning.margin - height * (view.Ahead(top) - view.Ahead(follow)));
    return frame;
}

Vec3 CameraFrame::FollowedPoint(Vec3 character) const {
    return {std::clamp(character.x, _minX, _maxX), _groundY, std::clamp(character.z, _minZ, _maxZ)};
}

Vec3 CameraFrame::CameraPosition(Vec3 character, float zoom) const {
    return FollowedPoint(character) + _offset * (1.0f + zoom);
}
