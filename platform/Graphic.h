#pragma once
// What the UI draws: images and text labels. A graphic that is a raycast target blocks
// touches: the UI hit test finds it, and what lies beneath it gets no pointer notification.

#include "platform/Component.h"
#include "platform/Math.h"

class Canvas;
class UIRect;

class Graphic : public Component {
public:
    ColorRGBA Color() const { return color; }
    void SetColor(ColorRGBA c) { color = c; }
    // The alpha of the colour, for fades.
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool blocks) { raycastTarget = blocks; }

    // The canvas this graphic is drawn on; nothing for a graphic in the 3D scene.
    Canvas* GetCanvas() const;
    // The UI rectangle on the graphic's node; nothing when it has none.
    UIRect* Rectangle() const;

    void Fields(FieldVisitor& visitor) override;

protected:
    ColorRGBA color{};
    bool raycastTarget = true;
};
