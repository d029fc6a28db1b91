#include "platform/UIRect.h"

#include "engine/core/World.h"
#include "engine/ui/UISystem.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Fields.h"
#include "platform/SceneNode.h"
#include "platform/Screen.h"

namespace {

constexpr Vec2 Scale(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

float ScaleOf(const Canvas* canvas) {
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

// The reference rectangle of `rect` and the canvas it lies on (nullptr outside any canvas),
// worked out in one walk up: every ancestor is asked for a canvas on the way, so the walk ends
// at the nearest canvas, the one GetCanvas finds.
Rect LaidOut(const UIRect& rect, const Canvas*& canvas) {
    const SceneNode& node = rect.Node();
    if ((canvas = node.GetComponent<Canvas>())) return canvas->ReferenceRect();
    // Laid out in the nearest ancestor that lays out: the whole canvas on a canvas's node.
    Rect parent{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    for (const SceneNode* n = node.Parent(); n; n = n->Parent()) {
        if ((canvas = n->GetComponent<Canvas>())) {
            parent = canvas->ReferenceRect();
            break;
        }
        if (const UIRect* outer = n->GetComponent<UIRect>()) {
            parent = LaidOut(*outer, canvas);
            break;
        }
    }
    Vec2 boxMin = parent.Min() + Scale(parent.Size(), rect.anchorMin);
    Vec2 boxSize = Scale(parent.Size(), rect.anchorMax - rect.anchorMin);
    Vec2 size = boxSize + rect.sizeDelta;
    Vec2 pivotAt = boxMin + Scale(boxSize, rect.pivot) + rect.anchoredPosition;
    Vec2 corner = pivotAt - Scale(size, rect.pivot);
    return {corner.x, corner.y, size.x, size.y};
}

// The rectangle in screen pixels, and the canvas it lies on.
Rect OnScreen(const UIRect& rect, const Canvas*& canvas) {
    const Rect r = LaidOut(rect, canvas);
    const float s = ScaleOf(canvas);
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

Vec2 PivotOf(const UIRect& rect, Rect onScreen) {
    return onScreen.Min() + Scale(onScreen.Size(), rect.pivot);
}

// The pivot on the canvas plane, and the canvas.
Vec3 PivotInWorld(const UIRect& rect, const Canvas*& canvas) {
    const Vec2 p = PivotOf(rect, OnScreen(rect, canvas));
    return canvas ? canvas->ScreenToWorldPoint(p) : Vec3{p.x, p.y, 0};
}

}  // namespace

Canvas* UIRect::GetCanvas() const {
    return Node().GetComponentInParent<Canvas>();
}

Rect UIRect::ReferenceRect() const {
    const Canvas* canvas = nullptr;
    return LaidOut(*this, canvas);
}

Rect UIRect::ScreenRect() const {
    const Canvas* canvas = nullptr;
    return OnScreen(*this, canvas);
}

Vec2 UIRect::ScreenPosition() const {
    return PivotOf(*this, ScreenRect());
}

Vec3 UIRect::WorldPosition() const {
    const Canvas* canvas = nullptr;
    return PivotInWorld(*this, canvas);
}

void UIRect::SetScreenPosition(Vec2 screenPoint) {
    const Canvas* canvas = nullptr;
    const Vec2 pivotNow = PivotOf(*this, OnScreen(*this, canvas));
    anchoredPosition = anchoredPosition + (screenPoint - pivotNow) / ScaleOf(canvas);
}

bool UIRect::ContainsScreenPoint(Vec2 screenPoint) const {
    return ScreenRect().Contains(screenPoint);
}

bool UIRect::ScreenPointToWorldPoint(Vec2 screenPoint, const Camera* camera, Vec3& worldPoint) const {
    const Canvas* canvas = nullptr;
    const Vec3 onPlane = PivotInWorld(*this, canvas);
    if (!camera) {
        worldPoint = {screenPoint.x, screenPoint.y, onPlane.z};
        return true;
    }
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

void UIRect::Enabled() {
    if (auto* ui = engine::TryCurrentService<engine::UISystem>()) ui->LayoutPartChanged(*this);
}
void UIRect::Disabled() {
    if (auto* ui = engine::TryCurrentService<engine::UISystem>()) ui->LayoutPartChanged(*this);
}
void UIRect::Destroyed() {
    if (auto* ui = engine::TryCurrentService<engine::UISystem>()) ui->LayoutPartChanged(*this);
}
