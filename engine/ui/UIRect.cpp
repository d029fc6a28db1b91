#include "platform/UIRect.h"

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Fields.h"
#include "platform/SceneNode.h"
#include "platform/Screen.h"

namespace {

constexpr Vec2 Scale(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

// The rectangle a node lays its children out in: the whole canvas on a canvas's node.
Rect LayoutRect(const SceneNode& node) {
    if (const Canvas* canvas = node.GetComponent<Canvas>()) return canvas->ReferenceRect();
    if (const UIRect* rect = node.GetComponent<UIRect>()) return rect->ReferenceRect();
    return {};
}

float ScaleOf(const Canvas* canvas) {
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

}  // namespace

Canvas* UIRect::GetCanvas() const {
    return Node().GetComponentInParent<Canvas>();
}

Rect UIRect::ReferenceRect() const {
    const SceneNode& node = Node();
    if (const Canvas* canvas = node.GetComponent<Canvas>()) return canvas->ReferenceRect();
    Rect parent{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    for (const SceneNode* n = node.Parent(); n; n = n->Parent()) {
        if (n->GetComponent<Canvas>() || n->GetComponent<UIRect>()) {
            parent = LayoutRect(*n);
            break;
        }
    }
    Vec2 boxMin = parent.Min() + Scale(parent.Size(), anchorMin);
    Vec2 boxSize = Scale(parent.Size(), anchorMax - anchorMin);
    Vec2 size = boxSize + sizeDelta;
    Vec2 pivotAt = boxMin + Scale(boxSize, pivot) + anchoredPosition;
    Vec2 corner = pivotAt - Scale(size, pivot);
    return {corner.x, corner.y, size.x, size.y};
}

Rect UIRect::ScreenRect() const {
    Rect r = ReferenceRect();
    float s = ScaleOf(GetCanvas());
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

Vec2 UIRect::ScreenPosition() const {
    Rect r = ScreenRect();
    return r.Min() + Scale(r.Size(), pivot);
}

Vec3 UIRect::WorldPosition() const {
    Vec2 p = ScreenPosition();
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->ScreenToWorldPoint(p) : Vec3{p.x, p.y, 0};
}

void UIRect::SetScreenPosition(Vec2 screenPoint) {
    anchoredPosition = anchoredPosition + (screenPoint - ScreenPosition()) / ScaleOf(GetCanvas());
}

bool UIRect::ContainsScreenPoint(Vec2 screenPoint) const {
    return ScreenRect().Contains(screenPoint);
}

bool UIRect::ScreenPointToWorldPoint(Vec2 screenPoint, const Camera* camera, Vec3& worldPoint) const {
    Vec3 onPlane = WorldPosition();
    if (!camera) {
        worldPoint = {screenPoint.x, screenPoint.y, onPlane.z};
        return true;
    }
    const Canvas* canvas = GetCanvas();
    Plane plane(canvas ? canvas->WorldPlane().normal : Vec3{0, 0, -1}, onPlane);
    Ray ray = camera->ScreenPointToRay(screenPoint);
    float enter = 0;
    if (!plane.Raycast(ray, enter)) return false;
    worldPoint = ray.GetPoint(enter);
    return true;
}

void UIRect::Fields(FieldVisitor& v) {
    v.Field("anchorMin", anchorMin);
    v.Field("anchorMax", anchorMax);
    v.Field("anchoredPosition", anchoredPosition);
    v.Field("sizeDelta", sizeDelta);
    v.Field("pivot", pivot);
}
