#pragma once
// The autopilot's thumb on the floating joystick. To walk towards a point of the world it
// looks where that point and the character are on screen (through the main camera) and drags
// the stick from where the finger went down in that direction; at the point it lifts the
// finger. When the character makes no headway (a machine or a truck in the way) it slides
// off to one side for a moment, then heads straight on again.

#include <optional>

#include "platform/Math.h"

class Camera;
class InputChannel;

class Steering {
public:
    explicit Steering(InputChannel& input) : _input(input) {}

    // One frame of walking from `from` towards `target`, both world points; within `radius`
    // (on the floor plane) the finger comes up. `pressPoint` is where the stick takes a touch
    // and `rangePixels` the drag to full deflection, both in screen pixels.
    void Towards(const Camera& camera, Vec3 from, Vec3 target, float radius, Vec2 pressPoint,
                 float rangePixels, double now);
    // Lifts the finger if it is down.
    void Stop();
    bool IsHeld() const { return _held; }

private:
    Vec2 DragDirection(const Camera& camera, Vec3 from, Vec3 target, double now);

    InputChannel& _input;
    bool _held = false;
    Vec2 _pressedAt;
    Vec2 _lastDrag;
    // Headway: the distance to the target when it was last measured, and when.
    float _checkedDistance = 0;
    double _checkedAt = -1;
    // While set, the stick is turned off the straight line until then.
    double _sidestepUntil = -1;
    float _sidestepSign = 1;
};
