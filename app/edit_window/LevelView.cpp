/*
 * Handles the pointer over the level and draws the selection box, gizmo, snap grid and number
 * field over it. Each Draw finds the selected node in the preview, lets Pointer act on it, then
 * draws the result, so a drag shows in the same frame. While a drag runs, FollowDrag moves only
 * the preview's node; EndDrag puts it back and makes a single session edit. The camera's screen
 * coordinates have y going up and ImGui's have y going down, so points are flipped with the
 * drawable's height on the way in and out.
 */
#include "app/edit_window/LevelView.h"

#include <imgui.h>

#include <cmath>

#include "app/edit_view/PreviewWorld.h"
#include "app/edit_view/ScenePicker.h"
#include "app/editor/AuthoredNode.h"
#include "platform/Camera.h"
#include "platform/SceneNode.h"

namespace {

// Degrees the view turns per pixel the pointer moves with the right button held.
constexpr float kOrbitDegreesPerPixel = 0.3f;
// Metres of grid drawn on each side of a dragged node.
constexpr int kGridReach = 8;

// A lit handle is more opaque, and the axis colours also get their weaker channels raised. The
// default case gives the ground square its yellow.
ImU32 HandleColour(GizmoHandle handle, bool lit) {
    const float a = lit ? 1.0f : 0.85f;
    const float boost = lit ? 0.25f : 0.0f;
    switch (handle) {
        case GizmoHandle::X:
            return ImGui::GetColorU32({0.92f, 0.25f + boost, 0.25f + boost, a});
        case GizmoHandle::Y:
            return ImGui::GetColorU32({0.35f + boost, 0.82f, 0.3f + boost, a});
        case GizmoHandle::Z:
            return ImGui::GetColorU32({0.3f + boost, 0.5f + boost, 0.95f, a});
        default:
            return ImGui::GetColorU32({0.95f, 0.8f, 0.2f, lit ? 0.75f : 0.45f});
    }
}

// Flips y between the two conventions: at height 720, a camera point at y 700 lands at y 20 for
// ImGui.
ImVec2 Im(Vec2 screen, float height) {
    return {screen.x, height - screen.y};
}

// A segment of the world on screen; false when an end is behind the camera.
bool Segment(const Camera& camera, Vec3 a, Vec3 b, float height, ImVec2& from, ImVec2& to) {
    const Vec3 sa = camera.WorldToScreenPoint(a), sb = camera.WorldToScreenPoint(b);
    // The whole line is dropped rather than clipped at the near plane, because a point behind the
    // camera has no usable place on screen. `from` and `to` are then left unset, so callers must
    // check the result.
    if (sa.z <= camera.nearClipPlane || sb.z <= camera.nearClipPlane) return false;
    from = Im({sa.x, sa.y}, height);
    to = Im({sb.x, sb.y}, height);
    return true;
}

void DrawBox(ImDrawList& list, const Camera& camera, const Bounds& box, float height) {
    const ImU32 colour = ImGui::GetColorU32({1.0f, 0.6f, 0.15f, 0.9f});
    const Vec3 lo = box.min, hi = box.max;
    const Vec3 corners[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z},
                             {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    // Pairs of corner indices: the four edges of the bottom, the four of the top, then the four
    // uprights. They depend on the order of `corners`, where 0 to 3 go round the bottom and 4 to 7
    // lie above them in the same order.
    constexpr int kEdges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                   {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (const auto& e : kEdges) {
        ImVec2 a, b;
        if (Segment(camera, corners[e[0]], corners[e[1]], height, a, b)) list.AddLine(a, b, colour, 1.5f);
    }
}

// The move in the parent's space that moves the node by `world` in the world.
Vec3 LocalOffset(const SceneNode& node, Vec3 world) {
    const SceneNode* parent = node.Parent();
    if (!parent) return world;
    // A parent applies its scale first and its rotation second, so they are undone the other way
    // round. Its position plays no part, as this is an offset and not a point. Under an unrotated
    // parent scaled by 2, a world move of 1 along x becomes 0.5.
    const Vec3 v = parent->Rotation().Inverse() * world;
    const Vec3 s = parent->LossyScale();
    // A parent flattened to zero on an axis would give an infinite or undefined offset; that axis
    // keeps the undivided value.
    const auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
    return {divide(v.x, s.x), divide(v.y, s.y), divide(v.z, s.z)};
}

// Euler angles as a person writes them: a turn of 15 degrees is 15, not 15.000001.
Vec3 Rounded(Vec3 degrees) {
    const auto round = [](float d) {
        // Keeps three decimals. A tiny negative such as -0.0004 rounds to -0, which the next line
        // turns into 0.
        const float r = std::round(d * 1000.0f) / 1000.0f;
        return r == 0 ? 0.0f : r;  // no "-0"
    };
    return {round(degrees.x), round(degrees.y), round(degrees.z)};
}

// Whether the file writes the node's rotation as a quaternion (else as Euler angles).
bool WritesQuaternion(const EditorContext& context, const NodePlace& place) {
    // For a part inside a template instance the answer is no, so its rotation is written as Euler
    // angles.
    if (place.inside) return false;
    const AuthoredNode* node = context.session.Document().Find(place.node);
    const nlohmann::ordered_json* rotation = node ? node->Find("rotation") : nullptr;
    return rotation && rotation->is_array() && rotation->size() == 4;
}

// Keeps the form the file already uses, so a drag doesn't turn a quaternion into angles or the
// reverse.
PoseEdit RotationEdit(const EditorContext& context, const NodePlace& place, Quat local) {
    if (WritesQuaternion(context, place)) return {.rotation = local.Normalized()};
    return {.eulerDegrees = Rounded(local.EulerAngles())};
}

}  // namespace

void LevelView::Draw(EditorContext& context, const PanelLayout& layout, Vec2Int drawable) {
    // Emptied first, so that after any of the early returns Gizmo() and NumbersRect() don't report
    // something from an earlier frame.
    _gizmo.reset();
    _numbers.reset();
    PreviewWorld* preview = context.preview;
    if (!preview) {
        _drag.reset();
        return;
    }
    Camera& camera = preview->ViewCamera();
    const auto height = static_cast<float>(drawable.y);
    const NodePlace& place = context.selection.place;
    SceneNode* selected = place.node ? preview->NodeAt(place) : nullptr;
    // A drag belongs to the node it began on. If that node is gone or another place is selected,
    // the drag is dropped without an edit.
    if (_drag && (!selected || !(_drag->place == place))) _drag.reset();
    // Pointer needs the gizmo to test which handle is under the mouse, so it is worked out before
    // the call.
    if (selected && place.Editable()) _gizmo = GizmoView::At(camera, selected->Position());

    Pointer(context, selected, height);

    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    // The grid shows while a drag snaps to it, round the node; the rest of the time it would
    // only hide the level.
    if (_drag && context.snap.enabled)
        DrawGrid(list, camera, _drag->startPosition, context.snap.metres, height);
    if (!selected) return;
    if (std::optional<Bounds> box = ShapeBounds(*selected)) DrawBox(list, camera, *box, height);
    if (!place.Editable()) return;
    // Worked out again because a drag may just have moved the node; the gizmo would otherwise
    // trail one frame behind it.
    _gizmo = GizmoView::At(camera, selected->Position());
    if (!_gizmo) return;
    DrawGizmo(list, context.gizmo, height);
    DrawNumbers(context, *selected, layout, height);
}

void LevelView::Pointer(EditorContext& context, SceneNode* selected, float height) {
    ImGuiIO& io = ImGui::GetIO();
    const Vec2 screen{io.MousePos.x, height - io.MousePos.y};
    // A running drag takes the pointer before the WantCaptureMouse test, so it goes on, and ends
    // properly, when the pointer passes over a panel.
    if (_drag) {
        if (!selected) {
            _drag.reset();
        } else if (ImGui::IsMouseDown(ImGuiMouseButton_Left)) {
            FollowDrag(context, *selected, screen);
        } else {
            // The frame of the release is followed too, so the edit includes the last bit of
            // movement.
            FollowDrag(context, *selected, screen);
            EndDrag(context, *selected);
        }
        return;
    }
    _hovered = GizmoHandle::None;
    // The pointer is over a panel or a widget, so the click or wheel is meant for ImGui and not
    // for the level.
    if (io.WantCaptureMouse) return;
    if (_gizmo)
        _hovered = context.gizmo == GizmoMode::Move ? MoveGizmo(*_gizmo).HandleAt(screen)
                                                    : RotateGizmo(*_gizmo).HandleAt(screen);
    Camera& camera = context.preview->ViewCamera();
    if (ImGui::IsMouseClicked(ImGuiMouseButton_Left)) {
        // Handles are tried before the level, since a click on one would otherwise select whatever
        // lies behind it.
        if (_hovered != GizmoHandle::None && selected) {
            BeginDrag(context, *selected, _hovered, screen);
        } else if (SceneNode* root = context.preview->Root()) {
            const std::optional<PickHit> hit = PickNode(camera.ScreenPointToRay(screen), *root);
            const std::optional<NodePlace> at = hit ? context.preview->PlaceOf(*hit->node) : std::nullopt;
            // Only the node key of the place is passed on. A click that hits nothing passes an
            // empty key.
            context.Select(at ? at->node : NodeKey{});
        }
    }
    const ImVec2 delta = io.MouseDelta;
    // Tested before the turn below, because Shift with the right button also counts as a right
    // drag.
    const bool panning = ImGui::IsMouseDragging(ImGuiMouseButton_Middle) ||
                         (ImGui::IsMouseDragging(ImGuiMouseButton_Right) && io.KeyShift);
    if (panning) {
        // The move is given as a fraction of the display: 192 pixels to the right on a display
        // 1920 wide is -0.1 in x.
        context.camera.Pan({-delta.x / io.DisplaySize.x, delta.y / io.DisplaySize.y}, camera.fieldOfView,
                           camera.Aspect());
    } else if (ImGui::IsMouseDragging(ImGuiMouseButton_Right)) {
        context.camera.Orbit(delta.x * kOrbitDegreesPerPixel, delta.y * kOrbitDegreesPerPixel);
    }
    if (io.MouseWheel != 0) context.camera.Zoom(io.MouseWheel);
}

// Stores the drag only once MoveDrag or TurnDrag has begun; if Begin gives nothing, the press has
// no effect. Exactly one of `move` and `turn` is set in a stored drag, and FollowDrag, EndDrag and
// DrawGizmo rely on that to choose between them.
void LevelView::BeginDrag(EditorContext& context, SceneNode& node, GizmoHandle handle, Vec2 screen) {
    const Camera& camera = context.preview->ViewCamera();
    Drag drag;
    drag.place = context.selection.place;
    drag.startPosition = node.Position();
    drag.startRotation = node.Rotation();
    if (context.gizmo == GizmoMode::Move) {
        drag.move = MoveDrag::Begin(camera, drag.startPosition, handle, screen);
        if (!drag.move) return;
    } else {
        drag.turn = TurnDrag::Begin(camera, drag.startPosition, handle, screen);
        if (!drag.turn) return;
    }
    _drag = drag;
}

void LevelView::FollowDrag(EditorContext& context, SceneNode& node, Vec2 screen) {
    const Camera& camera = context.preview->ViewCamera();
    if (_drag->move) {
        // The offset is added to the start position, not to the current one, so errors don't pile
        // up from frame to frame: from x 2 with an offset of 0.5 the node stands at 2.5 however
        // often this runs. With no offset the node stays where it was last put.
        if (std::optional<Vec3> offset = _drag->move->Offset(camera, screen, context.snap.MoveStep())) {
            _drag->offset = *offset;
            node.SetPosition(_drag->startPosition + *offset);
        }
    } else {
        _drag->degrees = _drag->turn->Follow(camera, screen, context.snap.TurnStep());
        // Multiplying on the left turns the node about the handle's axis in the world; on the
        // right it would be an axis of the node itself.
        node.SetRotation(Quat::AngleAxis(_drag->degrees, HandleAxis(_drag->turn->Handle())) *
                         _drag->startRotation);
    }
}

void LevelView::EndDrag(EditorContext& context, SceneNode& node) {
    // Copied before the reset, as the start pose and the result are still needed below.
    const Drag drag = *_drag;
    _drag.reset();
    // The node was moved in the view as the pointer went; the edit is made once, from where it
    // started, and the view gets the edited document's next preview.
    node.SetPosition(drag.startPosition);
    node.SetRotation(drag.startRotation);
    PoseEdit pose;
    if (drag.move) {
        // Pressing and releasing a handle without moving it makes no edit.
        if (drag.offset == Vec3{}) return;
        // LocalPosition is the starting one here, because the node was put back above; read
        // earlier, it would count the move twice.
        pose.position = node.LocalPosition() + LocalOffset(node, drag.offset);
    } else {
        if (drag.degrees == 0) return;
        const Quat world =
            Quat::AngleAxis(drag.degrees, HandleAxis(drag.turn->Handle())) * drag.startRotation;
        const SceneNode* parent = node.Parent();
        // The file holds the rotation relative to the parent. World is parent times local, so the
        // parent's inverse on the left gives local.
        pose = RotationEdit(context, drag.place, parent ? parent->Rotation().Inverse() * world : world);
    }
    context.Apply(context.session.SetPose(drag.place, pose));
}

void LevelView::DrawGrid(ImDrawList& list, const Camera& camera, Vec3 around, float step,
                         float height) const {
    const ImU32 colour = ImGui::GetColorU32({0.15f, 0.2f, 0.3f, 0.45f});
    // The reach divided by the step gives the lines on each side, at most 64. A step of 0.5 gives
    // 16; a step of 0.1 would give about 80 and is cut to 64, which covers 6.4 on each side while
    // each line still runs the full reach.
    const float reach = static_cast<float>(kGridReach);
    // The lines through the node's own start, so its offset from the grid is what it moves by.
    const int lines = std::min(static_cast<int>(reach / step), 64);
    for (int i = -lines; i <= lines; ++i) {
        const float d = static_cast<float>(i) * step;
        ImVec2 p, q;
        if (Segment(camera, {around.x + d, around.y, around.z - reach},
                    {around.x + d, around.y, around.z + reach}, height, p, q))
            list.AddLine(p, q, colour);
        if (Segment(camera, {around.x - reach, around.y, around.z + d},
                    {around.x + reach, around.y, around.z + d}, height, p, q))
            list.AddLine(p, q, colour);
    }
}

void LevelView::DrawGizmo(ImDrawList& list, GizmoMode mode, float height) const {
    // The dragged handle stays lit even when the pointer has drifted off it; without a drag it is
    // the hovered one.
    const GizmoHandle active =
        _drag ? (_drag->move ? _drag->move->Handle() : _drag->turn->Handle()) : _hovered;
    const ImVec2 center = Im(_gizmo->Center(), height);
    if (mode == GizmoMode::Move) {
        const MoveGizmo gizmo(*_gizmo);
        const std::array<Vec2, 4> square = gizmo.GroundSquare();
        const ImVec2 quad[4] = {Im(square[0], height), Im(square[1], height), Im(square[2], height),
                                Im(square[3], height)};
        // Drawn first so that the arrows and the centre dot lie on top of it.
        list.AddConvexPolyFilled(quad, 4, HandleColour(GizmoHandle::Ground, active == GizmoHandle::Ground));
        for (GizmoHandle axis : {GizmoHandle::X, GizmoHandle::Y, GizmoHandle::Z}) {
            const ImVec2 tip = Im(gizmo.ArrowTip(axis), height);
            const ImU32 colour = HandleColour(axis, axis == active);
            list.AddLine(center, tip, colour, axis == active ? 5.0f : 3.5f);
            list.AddCircleFilled(tip, axis == active ? 8.0f : 6.5f, colour);
        }
        list.AddCircleFilled(center, 4.0f, ImGui::GetColorU32({1, 1, 1, 0.9f}));
        return;
    }
    const RotateGizmo gizmo(*_gizmo);
    for (GizmoHandle axis : {GizmoHandle::X, GizmoHandle::Y, GizmoHandle::Z}) {
        ImVec2 points[RotateGizmo::kRingSegments];
        for (int i = 0; i < RotateGizmo::kRingSegments; ++i) points[i] = Im(gizmo.RingPoint(axis, i), height);
        // The closed flag joins the last point to the first, so the ring needs no repeated point.
        list.AddPolyline(points, RotateGizmo::kRingSegments, HandleColour(axis, axis == active),
                         ImDrawFlags_Closed, axis == active ? 4.5f : 3.0f);
    }
}

void LevelView::DrawNumbers(EditorContext& context, SceneNode& node, const PanelLayout& layout,
                            float height) {
    const ImVec2 center = Im(_gizmo->Center(), height);
    const float reach = MoveGizmo::kArrowPixels * 1.1f;
    const float width = layout.textPixels * 15.0f;
    // Sits to the right of the arrows but is held inside the view, so the numbers stay reachable
    // when the gizmo is near an edge. With text of 20 pixels the box is 300 wide, and in a view
    // from 500 to 1140 its left side stops at 840.
    const float x = std::clamp(center.x + reach, layout.view.x, layout.view.x + layout.view.width - width);
    const float y = std::clamp(center.y + layout.textPixels, layout.view.y,
                               layout.view.y + layout.view.height - layout.textPixels * 3.0f);
    ImGui::SetNextWindowBgAlpha(0.8f);
    // A height of 0 lets ImGui fit the window to its contents.
    const Rect place{x, y, width, 0};
    const bool move = context.gizmo == GizmoMode::Move;
    if (BeginPanel("##numbers", place, layout.textPixels,
                   ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                       ImGuiWindowFlags_NoFocusOnAppearing)) {
        ImGui::TextUnformatted(move ? "position" : "rotation");
        ImGui::SameLine();
        ImGui::SetNextItemWidth(-1);
        InspectedField field;
        field.name = move ? "position" : "rotation";
        // Rotation is typed as three Euler angles even when the file holds a quaternion; the edit
        // below converts it back.
        field.kind = FieldKind::Vec3;
        const Vec3 shown = move ? node.LocalPosition() : Rounded(node.LocalRotation().EulerAngles());
        field.value = nlohmann::json::array({FloatJson(shown.x), FloatJson(shown.y), FloatJson(shown.z)});
        if (std::optional<nlohmann::json> value = _editor.Draw("##pose", field)) {
            const Vec3 v{(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>()};
            const NodePlace& at = context.selection.place;
            PoseEdit pose{.position = v};
            if (!move)
                pose = WritesQuaternion(context, at) ? PoseEdit{.rotation = Quat::Euler(v)}
                                                     : PoseEdit{.eulerDegrees = v};
            context.Apply(context.session.SetPose(at, pose));
        }
        // Read before End, while this window is still ImGui's current one.
        const ImVec2 pos = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
        _numbers = Rect{pos.x, pos.y, size.x, size.y};
    }
    ImGui::End();
}
