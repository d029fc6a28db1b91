#include "app/autopilot/Autopilot.h"

#include "app/replay/InputChannel.h"

namespace {

// A person glances at the screen a few times a second; steering between looks follows the
// character frame by frame.
constexpr std::uint64_t kFramesPerLook = 6;
// After a tap, the screen gets a moment to change before the next one.
constexpr double kSecondsBetweenTaps = 1.0;

}  // namespace

void Autopilot::Play(double now) {
    if (_frames++ % kFramesPerLook == 0) Look(now);
    if (TapNextLevel(now)) return;
    const Goal& goal = _planner.Current();
    const SceneNode* player = _sight.player.Get();
    const Camera* camera = _camera.Get();
    if (!goal.walk || !player || !camera || !_sight.stickPressPoint) {
        _steering.Stop();
        return;
    }
    _steering.Towards(*camera, player->Position(), goal.target, goal.radius, *_sight.stickPressPoint,
                      _sight.stickRangePixels, now);
}

void Autopilot::Look(double now) {
    _view.Look(_sight);
    _camera = Ref<Camera>(Camera::Main());
    _planner.Update(_sight, now);
}

// A tap is the finger going down on the control in one frame and coming up in the next.
bool Autopilot::TapNextLevel(double now) {
    if (_tapping) {
        _input.Release();
        _tapping = false;
        return true;
    }
    if (!_sight.nextLevelButton || now < _nextTapAt) return false;
    _steering.Stop();
    _input.Press(*_sight.nextLevelButton);
    _tapping = true;
    _nextTapAt = now + kSecondsBetweenTaps;
    return true;
}
