#pragma once
// The steps the editor's gizmos move and turn things in. A level is laid out on a half-metre
// grid and in quarter turns' worth of fifteen degrees; both can be changed, and snapping turned
// off for a free drag.

struct GridSnap {
    bool enabled = true;
    float metres = 0.5f;    // [Limit: > 0]
    float degrees = 15.0f;  // [Limit: > 0]

    float MoveStep() const { return enabled ? metres : 0.0f; }
    float TurnStep() const { return enabled ? degrees : 0.0f; }
};

// `value` to the nearest whole number of `step`; a step of 0 leaves it as it is.
float SnapTo(float value, float step);
