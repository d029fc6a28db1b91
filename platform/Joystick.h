#pragma once
// The on-screen floating joystick. Its node carries a UIRect (the area where a touch starts
// the stick) and an Image that blocks touches. The stick appears where the finger goes down:
// that point is its centre, and the deflection is the finger's offset from it divided by
// `handleRange`, kept within the unit circle. When no finger holds it, it follows the virtual
// stick of the input (keyboard, autopilot).

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/PointerEvents.h"
#include "platform/Ref.h"

class UIRect;

class Joystick final : public Component,
                       public PointerDownHandler,
                       public DragHandler,
                       public PointerUpHandler {
public:
    float handleRange = 100;  // [Limit: > 0] reference pixels from the centre to full deflection
    float deadZone = 0;       // [Limit: 0 .. 1) deflections at most this long count as rest
    Ref<UIRect> background;   // shown at the finger while it is down; optional
    Ref<UIRect> handle;       // a child of the background, moved with the finger; optional

    // Each in [-1, 1]; right and up are positive.
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    Vec2 Direction() const;
    bool IsHeld() const { return _held; }
    // Back to rest as if the finger had been lifted; the finger must go down again to steer.
    void Release();

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void Fields(FieldVisitor& visitor) override;
    void Created() override;
    // A hidden stick is at rest; it steers again after a new touch.
    void Disabled() override { Release(); }

private:
    float ReferencePixelsPerScreenPixel() const;

    Vec2 _centre;  // screen pixels
    Vec2 _input;
    bool _held = false;
};
