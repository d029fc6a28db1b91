/*
 * Gives a canvas its camera, scale, screen-sized rectangle and plane in the world. The geometry
 * methods start from ViewCamera or ScaleFactor, and fall back to plain defaults when the camera or
 * scaler is missing. While enabled, the canvas is registered with the UI system.
 */
#include "platform/Canvas.h"

#include "engine/core/World.h"
#include "engine/ui/UISystem.h"
#include "platform/Camera.h"
#include "platform/CanvasScaler.h"
#include "platform/Fields.h"
#include "platform/Screen.h"

Camera* Canvas::ViewCamera() const {
    if (Camera* camera = worldCamera.Get()) return camera;
    // Looked up again only once the cached camera's reference is empty.
    if (!_mainCamera) _mainCamera = Camera::Main();
    return _mainCamera.Get();
}

float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = Node().GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFactor() : 1.0f;
}

Rect Canvas::ReferenceRect() const {
    float scale = ScaleFactor();
    // Screen size in canvas units: 1920 pixels at scale 2 make a width of 960.
    return {0, 0, static_cast<float>(Screen::Width()) / scale, static_cast<float>(Screen::Height()) / scale};
}

Plane Canvas::WorldPlane() const {
    const Camera* camera = ViewCamera();
    if (!camera) return Plane(Vec3{0, 0, -1}, Vec3{});
    Vec3 forward = camera->Forward();
    // The normal points back at the camera, from a point planeDistance ahead of it.
    return Plane(-forward, camera->Node().Position() + forward * planeDistance);
}

Vec3 Canvas::ScreenToWorldPoint(Vec2 screenPoint) const {
    const Camera* camera = ViewCamera();
    if (!camera) return {screenPoint.x, screenPoint.y, 0};
    return camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, planeDistance});
}

void Canvas::Fields(FieldVisitor& v) {
    v.Field("worldCamera", worldCamera);
    v.Field("planeDistance", planeDistance);
    v.Field("sortingOrder", sortingOrder);
}

void Canvas::Enabled() {
    if (auto* ui = engine::TryCurrentService<engine::UISystem>()) ui->AddCanvas(*this);
}

void Canvas::Disabled() {
    if (auto* ui = engine::TryCurrentService<engine::UISystem>()) ui->RemoveCanvas(*this);
}
