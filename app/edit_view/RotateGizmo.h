#pragma once
// The turn gizmo: a ring around each world axis. Dragging along a ring turns about its axis by
// whole steps of the snap angle, measured where the pointer's ray meets the ring's plane, so a
// drag can go round more than once.

#include <optional>

#include "app/edit_view/GizmoHandle.h"
#include "app/edit_view/GizmoView.h"

class Camera;

class RotateGizmo {
public:
    static constexpr float kRingPixels = 95.0f;
    // The rings about X and Z are drawn smaller: seen from the front, the ring about the up axis
    // (the turn a level is laid out with) and the one about Z would otherwise lie on one line.
    static constexpr float kSideRings = 0.7f;
    static constexpr int kRingSegments = 64;
    static constexpr float kGrabPixels = 10.0f;

    explicit RotateGizmo(const GizmoView& view) : _view(view) {}

    const GizmoView& View() const { return _view; }
    // Point `i` of `kRingSegments` round the ring about `axis`, on screen.
    Vec2 RingPoint(GizmoHandle axis, int i) const;
    // The ring nearest a screen point, when it is near enough to take.
    GizmoHandle HandleAt(Vec2 screen) const;

private:
    GizmoView _view;
};

// The two directions spanning the plane of the ring about `axis`, the first turning towards the
// second for a positive angle.
void RingBasis(GizmoHandle axis, Vec3& u, Vec3& v);

class TurnDrag {
public:
    // Nothing when the ring's plane is seen edge on.
    static std::optional<TurnDrag> Begin(const Camera& camera, Vec3 origin, GizmoHandle axis, Vec2 screen);

    GizmoHandle Handle() const { return _axis; }
    // Follows the pointer; the turn since the start, in whole steps of `step` degrees (0: free).
    // While the plane is edge on the turn stays what it was.
    float Follow(const Camera& camera, Vec2 screen, float step);

private:
    TurnDrag(GizmoHandle axis, Vec3 origin, float angle) : _axis(axis), _origin(origin), _last(angle) {}

    GizmoHandle _axis;
    Vec3 _origin;
    float _last;       // the pointer's angle at the last follow, degrees
    float _total = 0;  // turned since the start, unsnapped
};
