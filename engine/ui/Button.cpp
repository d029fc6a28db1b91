/*
 * Raises onClick when a pointer click arrives, but only while the button is interactable.
 */
#include "platform/Button.h"

#include "platform/Fields.h"

void Button::OnPointerClick(const PointerEventData& eventData) {
    (void)eventData;
    if (interactable) onClick.Raise();
}

void Button::Fields(FieldVisitor& v) {
    v.Field("interactable", interactable);
}
