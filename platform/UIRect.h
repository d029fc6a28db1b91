#pragma once
// The rectangle of a UI element, laid out in the rectangle of the nearest parent with a
// UIRect (the whole canvas at the top). Anchors are fractions of the parent rectangle; the
// pivot is a fraction of this one. All lengths are reference pixels (see Canvas).
//
//   size  = (anchorMax - anchorMin) * parent size + sizeDelta
//   pivot = the anchor box's point at `pivot` + anchoredPosition
//
// Rotation and scale of UI nodes are not applied to the layout.

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Rect.h"

class Camera;
class Canvas;

class UIRect final : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};
    Vec2 pivot{0.5f, 0.5f};

    // The canvas on this node or the nearest parent; nothing for a rectangle outside any canvas.
    Canvas* GetCanvas() const;
    Rect ReferenceRect() const;
    Rect ScreenRect() const;
    // The pivot in screen pixels.
    Vec2 ScreenPosition() const;
    // The pivot on the canvas plane: where a 3D object flying to this element aims.
    Vec3 WorldPosition() const;
    // Moves the rectangle so that its pivot lies under the screen point.
    void SetScreenPosition(Vec2 screenPoint);
    bool ContainsScreenPoint(Vec2 screenPoint) const;
    // The world point under a screen point on the plane of this rectangle, seen from `camera`
    // (nothing: straight along +Z, as for an overlay). False when the plane is behind the
    // camera or seen edge-on; `worldPoint` is then left unchanged.
    bool ScreenPointToWorldPoint(Vec2 screenPoint, const Camera* camera, Vec3& worldPoint) const;

    void Fields(FieldVisitor& visitor) override;
    // The UI's layout finds its rectangles again (engine/ui/UILayout.h).
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;
};
