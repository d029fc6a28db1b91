#pragma once
// A UI button: a tap that is pressed and released over it raises onClick while it is
// interactable. It needs a graphic that blocks touches on its node or a child.

#include "platform/Component.h"
#include "platform/PointerEvents.h"
#include "platform/Signal.h"

class Button final : public Component, public PointerClickHandler {
public:
    Signal<> onClick;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }

    void OnPointerClick(const PointerEventData& eventData) override;
    void Fields(FieldVisitor& visitor) override;

private:
    bool interactable = true;
};
