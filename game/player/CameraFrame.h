#pragma once
// Where the follow camera stands for a floor and a screen: pulled back until the floor's full
// width fits above the bottom row (and, on wide screens, its depth fits below the HUD band),
// looking down the level's +Z. The followed character is held to the part of the floor the
// view can show: on an axis where the floor fits the view the camera holds still (centred
// across, the front edge at the bottom row along the depth); where it does not, the camera
// follows the character with it at the follow row, never showing more than the margin beyond
// the floor's edges.
//
//   CameraFrame frame = CameraFrame::Fit(floor, camera.Aspect(), tuning);
//   node.SetPositionAndRotation(frame.CameraPosition(player.Position()), frame.Rotation());

#include "platform/Math.h"

// The walkable floor seen from above: its extent on the ground and the height of its top.
struct FloorRect {
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    float height = 0;

    bool Empty() const { return !(maxX > minX && maxZ > minZ); }
    // The smallest rectangle holding both; an empty one holds nothing.
    FloorRect United(const FloorRect& other) const;
};

struct FramingTuning {
    float pitchDegrees = 55;        // [Limit: 5 .. 89] below the horizon
    float fieldOfViewDegrees = 40;  // vertical, as the camera has it
    float margin = 0;               // world units beyond the floor's edges
    float bottomRow = 0;            // rows: fractions of the screen height from the bottom
    float topRow = 1;
    float followRow = 0.5f;
    float maxHeight = 100;  // [Limit: > 0]
};

class CameraFrame {
public:
    // [Limit: aspect > 0; the floor not empty]
    static CameraFrame Fit(const FloorRect& floor, float aspect, const FramingTuning& tuning);

    // The camera's place while the character stands at `character`; `zoom` pulls it further
    // back along its offset (1 doubles the distance).
    Vec3 CameraPosition(Vec3 character, float zoom = 0) const;
    Quat Rotation() const { return Quat::Euler({_pitchDegrees, 0, 0}); }
    // Above the floor's top.
    float Height() const { return _offset.y; }
    // The ground point the camera keeps at the follow row for a character at `character`.
    Vec3 FollowedPoint(Vec3 character) const;

private:
    Vec3 _offset;  // from the followed ground point to the camera
    float _pitchDegrees = 0;
    float _groundY = 0;
    // Where the followed point may go; a range of one point holds the camera still.
    float _minX = 0, _maxX = 0, _minZ = 0, _maxZ = 0;
};
