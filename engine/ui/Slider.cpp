/*
 * Keeps a slider's value within its limits and lets a pointer move it. A press and a drag take the
 * same path: the screen point becomes a fraction of the rectangle's width, then a value between
 * the limits, and SetValue constrains it and raises onValueChanged if it differs from the current
 * one.
 */
#include "platform/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/Fields.h"
#include "platform/SceneNode.h"
#include "platform/UIRect.h"

float Slider::Constrained(float v) const {
    // The limits may be given in reverse, and std::clamp needs the lower one first.
    float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    // NaN is caught first because clamp would let it through.
    v = std::isnan(v) ? low : std::clamp(v, low, high);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float newValue) {
    float v = Constrained(newValue);
    if (v == value) return;
    value = v;
    onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Constrained(newValue);
}

float Slider::NormalizedValue() const {
    // Equal limits would divide by zero. Reversed limits work: from 10 to 0, a value of 8 gives -2
    // / -10 = 0.2.
    return maxValue == minValue ? 0 : (value - minValue) / (maxValue - minValue);
}

void Slider::SetFromPointer(Vec2 screenPoint) {
    const UIRect* rect = Node().GetComponent<UIRect>();
    if (!interactable || !rect) return;
    Rect r = rect->ScreenRect();
    // With a left edge at 100 and a width of 200, x = 150 gives 0.25; points beyond the edges
    // stick to the ends.
    float t = r.width > 0 ? std::clamp((screenPoint.x - r.x) / r.width, 0.0f, 1.0f) : 0.0f;
    SetValue(Lerp(minValue, maxValue, t));
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    SetFromPointer(eventData.position);
}

void Slider::OnDrag(const PointerEventData& eventData) {
    SetFromPointer(eventData.position);
}

void Slider::Fields(FieldVisitor& v) {
    v.Field("minValue", minValue);
    v.Field("maxValue", maxValue);
    v.Field("wholeNumbers", wholeNumbers);
    v.Field("interactable", interactable);
    v.Field("value", value);
}
