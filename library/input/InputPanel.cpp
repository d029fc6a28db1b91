/*
 * Relays the UI's pointer callbacks to the panel's listener lists. Each handler first asks
 * IsCatching, then raises its lists in a fixed order, the full event data last. Positions and drag
 * deltas are scaled to reference pixels, but the full event data goes out with its screen values.
 * Enable and Disable switch the node's image, whose enabled flag is also what IsCatching reads.
 */
#include "library/input/InputPanel.h"

#include "platform/Screen.h"

Vec2 InputPanel::ToReferencePixels(Vec2 screenPixels) {
    // Both axes use the width's factor, which keeps proportions: on a screen twice ReferenceWidth
    // wide, (200, 100) becomes (100, 50).
    return screenPixels * (ReferenceWidth / static_cast<float>(Screen::Width()));
}

void InputPanel::Created() {
    _inputImage = Node().GetComponent<Image>();
}

void InputPanel::Enable() {
    if (Image* image = _inputImage.Get()) image->SetEnabled(true);
}

void InputPanel::Disable() {
    if (Image* image = _inputImage.Get()) image->SetEnabled(false);
}

// A touch that went down before Disable() keeps being reported to the panel by the UI; the
// panel stays quiet about it as promised.
bool InputPanel::IsCatching() const {
    const Image* image = _inputImage.Get();
    // Without an image the panel keeps reporting, and Enable and Disable have no effect.
    return !image || image->IsEnabled();
}

void InputPanel::OnPointerDown(const PointerEventData& eventData) {
    if (!IsCatching()) return;
    OnPointDownPosition.Call(ToReferencePixels(eventData.position));
    OnPointerDownEvent.Call();
    OnPointerDownFullInfo.Call(eventData);
}

void InputPanel::OnPointerUp(const PointerEventData& eventData) {
    if (!IsCatching()) return;
    OnPointerUpPosition.Call(ToReferencePixels(eventData.position));
    OnPointerUpEvent.Call();
    OnPointerUpFullInfo.Call(eventData);
}

void InputPanel::OnDrag(const PointerEventData& eventData) {
    if (!IsCatching()) return;
    OnDragDelta.Call(ToReferencePixels(eventData.delta));
    OnDragPosition.Call(ToReferencePixels(eventData.position));
    OnDragFullInfo.Call(eventData);
}

void InputPanel::OnPointerExit(const PointerEventData& eventData) {
    if (!IsCatching()) return;
    OnPointerExitPosition.Call(ToReferencePixels(eventData.position));
    OnPointerExitEvent.Call();
    OnPointerExitFullInfo.Call(eventData);
}
