/*
 * An on-screen stick that appears where the finger lands. Pointer down sets the centre, drags turn
 * the offset from it into a direction of length at most 1 and move the handle, and pointer up
 * recentres and hides it. Direction falls back to the UI system's stick axes while the stick is
 * not held.
 */
#include "platform/Joystick.h"

#include "engine/core/World.h"
#include "engine/ui/UISystem.h"
#include "platform/Canvas.h"
#include "platform/Fields.h"
#include "platform/SceneNode.h"
#include "platform/UIRect.h"

Vec2 Joystick::Direction() const {
    // A held stick wins even when it rests in the dead zone at zero.
    if (_held) return _input;
    const engine::UISystem* ui = engine::TryCurrentService<engine::UISystem>();
    return ui ? ui->StickAxes() : Vec2{};
}

void Joystick::Release() {
    _held = false;
    _input = {};
    if (UIRect* h = handle.Get()) h->anchoredPosition = {};
    if (UIRect* b = background.Get()) b->Node().SetActive(false);
}

void Joystick::OnPointerDown(const PointerEventData& eventData) {
    _held = true;
    _centre = eventData.position;
    if (UIRect* b = background.Get()) {
        b->Node().SetActive(true);
        b->SetScreenPosition(eventData.position);
    }
    OnDrag(eventData);
}

void Joystick::OnDrag(const PointerEventData& eventData) {
    if (!_held) return;                                  // released by the game while the finger stayed down
    float range = handleRange > 0 ? handleRange : 1.0f;  // a range of 0 in the content would divide by zero
    // With a canvas scale of 2 and a range of 100, a drag of 100 pixels is 50 units, so input 0.5.
    Vec2 input = (eventData.position - _centre) * (ReferencePixelsPerScreenPixel() / range);
    float length = input.Magnitude();
    // The negated test also sends a NaN length to zero input.
    if (!(length > deadZone)) {
        input = {};
    } else if (length > 1) {
        input = input / length;
    }
    _input = input;
    if (UIRect* h = handle.Get()) h->anchoredPosition = input * range;
}

void Joystick::OnPointerUp(const PointerEventData& eventData) {
    (void)eventData;
    Release();
}

float Joystick::ReferencePixelsPerScreenPixel() const {
    const Canvas* canvas = Node().GetComponentInParent<Canvas>();
    return canvas ? 1.0f / canvas->ScaleFactor() : 1.0f;
}

void Joystick::Created() {
    if (UIRect* b = background.Get()) b->Node().SetActive(false);
}

void Joystick::Fields(FieldVisitor& v) {
    v.Field("handleRange", handleRange);
    v.Field("deadZone", deadZone);
    v.Field("background", background);
    v.Field("handle", handle);
}
