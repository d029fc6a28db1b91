#pragma once
// The root of a UI tree. The canvas lies on a plane in front of its camera, `planeDistance`
// along the camera's forward axis; every UI rectangle under it has its world position on
// that plane, so a 3D object can fly to a UI element. Layout is in reference pixels: screen
// pixels divided by the scale factor of the canvas's CanvasScaler (1 without one).

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ray.h"
#include "platform/Rect.h"
#include "platform/Ref.h"

class Camera;

class Canvas final : public Component {
public:
    Ref<Camera> worldCamera;     // none: the main camera
    float planeDistance = 1.0f;  // [Limit: > near plane of the camera] world units
    // Canvases with a higher order are drawn over, and hit before, those with a lower one.
    int sortingOrder = 0;

    // The camera the canvas is seen from, or nothing (then world positions are screen pixels
    // at depth 0, as for an overlay).
    Camera* ViewCamera() const;
    float ScaleFactor() const;
    // The whole canvas in reference pixels, from (0, 0) at the bottom-left corner.
    Rect ReferenceRect() const;
    // The plane the canvas lies on, facing the camera.
    Plane WorldPlane() const;
    // The world point on the canvas plane under a screen point.
    Vec3 ScreenToWorldPoint(Vec2 screenPoint) const;

    void Fields(FieldVisitor& visitor) override;
    void Enabled() override;
    void Disabled() override;

private:
    mutable Ref<Camera> _mainCamera;
};
