#pragma once
// A horizontal slider over its node's UIRect. Pressing or dragging along it sets the value
// while it is interactable; it needs a graphic that blocks touches on its node or a child.

#include "platform/Component.h"
#include "platform/PointerEvents.h"
#include "platform/Signal.h"

class Slider final : public Component, public PointerDownHandler, public DragHandler {
public:
    // Raised with the new value whenever the value changes, also when code sets it.
    Signal<float> onValueChanged;

    float Value() const { return value; }
    // Clamped to [MinValue, MaxValue] (and rounded for whole numbers); the listeners hear of
    // it only when the value changes.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    // Where the value lies between the minimum and the maximum, 0 to 1.
    float NormalizedValue() const;

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void Fields(FieldVisitor& visitor) override;

private:
    float Constrained(float v) const;
    void SetFromPointer(Vec2 screenPoint);

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    float value = 0;
};
