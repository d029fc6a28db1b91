#pragma once
// The editor's view of a level: a camera orbiting a point on the ground, as level editors move
// theirs. Dragging turns it around the point or slides the point along the ground, the wheel
// brings it nearer or takes it away, and framing puts a box in the middle of the view.

#include "platform/Math.h"
#include "platform/Physics.h"

class Camera;

class EditorCamera {
public:
    // Degrees above the ground the camera may look down from. [Limit: 5 .. 89]
    static constexpr float kMinPitch = 5.0f;
    static constexpr float kMaxPitch = 89.0f;
    // Metres from the point. [Limit: 1 .. 500]
    static constexpr float kMinDistance = 1.0f;
    static constexpr float kMaxDistance = 500.0f;

    Vec3 Target() const { return _target; }
    float Yaw() const { return _yaw; }
    float Pitch() const { return _pitch; }
    float Distance() const { return _distance; }
    Vec3 Position() const;
    Quat Rotation() const;

    // Turns around the point by degrees: yaw about the world's up, pitch towards looking down.
    void Orbit(float yawDegrees, float pitchDegrees);
    // Slides the point across the ground by a part of the view: (1, 0) moves it one view width
    // to the right of the screen, (0, 1) one view height up the screen.
    void Pan(Vec2 viewFraction, float verticalFieldOfView, float aspect);
    // Positive steps come nearer, each by a sixth of the distance.
    void Zoom(float steps);
    // Looks at the box's centre from far enough that the whole box fits in the view.
    void Frame(const Bounds& box, float verticalFieldOfView, float aspect);
    void LookAt(Vec3 target) { _target = target; }

    // Puts the camera's node where this view is.
    void Apply(Camera& camera) const;

private:
    Vec3 _target{0, 0, 5};
    float _yaw = 0;  // 0: looking along +Z, the way the game's camera looks at a level
    float _pitch = 50;
    float _distance = 25;
};
