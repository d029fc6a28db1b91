#pragma once
// The move gizmo: an arrow along each world axis and a square for sliding over the ground (the
// usual move in a level laid out on a floor). A drag moves by whole grid steps from where the
// pointer took hold, so a node off the grid keeps its offset from it.

#include <array>
#include <optional>

#include "app/edit_view/GizmoHandle.h"
#include "app/edit_view/GizmoView.h"

class Camera;

class MoveGizmo {
public:
    static constexpr float kArrowPixels = 110.0f;
    // The ground square lies between the X and Z arrows, from a third of their length.
    static constexpr float kSquareFrom = 0.2f;
    static constexpr float kSquareTo = 0.45f;
    // How near a handle the pointer must be to take it.
    static constexpr float kGrabPixels = 10.0f;

    explicit MoveGizmo(const GizmoView& view) : _view(view) {}

    const GizmoView& View() const { return _view; }
    Vec2 ArrowTip(GizmoHandle axis) const;
    std::array<Vec2, 4> GroundSquare() const;
    // The handle under a screen point; the ground square first, then the nearest arrow.
    GizmoHandle HandleAt(Vec2 screen) const;

private:
    GizmoView _view;
};

// One drag of a move handle, from the pointer's first position to its current one.
class MoveDrag {
public:
    // Nothing when the handle cannot be dragged in this view: an arrow pointing at the camera,
    // the ground seen edge on.
    static std::optional<MoveDrag> Begin(const Camera& camera, Vec3 origin, GizmoHandle handle, Vec2 screen);

    GizmoHandle Handle() const { return _handle; }
    Vec3 Origin() const { return _origin; }
    // The move from the start, in whole steps of `step` metres on each moved axis (0: free);
    // nothing while the pointer's ray cannot be read against the handle.
    std::optional<Vec3> Offset(const Camera& camera, Vec2 screen, float step) const;

private:
    MoveDrag(GizmoHandle handle, Vec3 origin, float along, Vec3 onGround)
        : _handle(handle), _origin(origin), _along(along), _onGround(onGround) {}

    GizmoHandle _handle;
    Vec3 _origin;
    float _along;    // where the pointer took an arrow, along its axis
    Vec3 _onGround;  // where it took the ground square
};
