#pragma once
// The view in the middle of the editor: what the pointer does over the level and what is drawn
// over it. A click selects what the ray under the pointer hits; the right button turns the view
// round its point, the middle one (or Shift with the right) slides it, the wheel comes nearer.
// The selected node gets a box, its gizmo (move or turn) and, beside the gizmo, its position or
// rotation as numbers to type. A gizmo drag moves the node in the view as the pointer goes and
// is one edit of the session when the button is let go.

#include <optional>

#include "app/edit_view/MoveGizmo.h"
#include "app/edit_view/RotateGizmo.h"
#include "app/edit_window/EditorContext.h"
#include "app/edit_window/FieldEditor.h"
#include "app/edit_window/PanelLayout.h"
#include "platform/Math.h"

class SceneNode;
struct ImDrawList;

class LevelView {
public:
    void Draw(EditorContext& context, const PanelLayout& layout, Vec2Int drawable);

    // The preview was replaced: what the last frame took from it is gone.
    void Forget() {
        _gizmo.reset();
        _numbers.reset();
    }
    // The selected node's gizmo as the last frame drew it; nothing when none was drawn (or the
    // preview it was drawn in was replaced since).
    const std::optional<GizmoView>& Gizmo() const { return _gizmo; }
    // Where the numbers beside the gizmo were drawn, in pixels from the top left.
    const std::optional<Rect>& NumbersRect() const { return _numbers; }

private:
    struct Drag {
        std::optional<MoveDrag> move;
        std::optional<TurnDrag> turn;
        NodePlace place;
        Vec3 startPosition;  // world
        Quat startRotation;  // world
        Vec3 offset{};       // world, so far
        float degrees = 0;   // so far
    };

    void Pointer(EditorContext& context, SceneNode* selected, float height);
    void BeginDrag(EditorContext& context, SceneNode& node, GizmoHandle handle, Vec2 screen);
    void FollowDrag(EditorContext& context, SceneNode& node, Vec2 screen);
    void EndDrag(EditorContext& context, SceneNode& node);
    void DrawGrid(ImDrawList& list, const Camera& camera, Vec3 around, float step, float height) const;
    void DrawGizmo(ImDrawList& list, GizmoMode mode, float height) const;
    void DrawNumbers(EditorContext& context, SceneNode& node, const PanelLayout& layout, float height);

    std::optional<GizmoView> _gizmo;
    GizmoHandle _hovered = GizmoHandle::None;
    std::optional<Drag> _drag;
    std::optional<Rect> _numbers;
    FieldEditor _editor;
};
