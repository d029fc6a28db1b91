#pragma once
// Pointer notifications of the UI. A component receives them by implementing one of the handler
// interfaces below; the UI sends each notification to the topmost UI element under the
// pointer that blocks touches, or the nearest of its parents with a component that handles it.
// Positions are screen pixels from the bottom-left corner (see platform/Screen.h).
//
//   class Knob : public Component, public PointerDownHandler, public DragHandler { ... };

#include "platform/Math.h"

class Component;

// The pointer record handed to every notification.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position;       // where the pointer is now
    Vec2 delta;          // movement since the previous notification of this gesture
    Vec2 pressPosition;  // where the pointer went down
    bool dragging = false;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

// Sent to the component that got the press, wherever the pointer is released.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

// Released over the same element that was pressed.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

// Every movement of a pressed pointer, sent to the element the press began on.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

// A pressed pointer came over the element (or one of its children).
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};

// The pointer left the element, or was lifted while over it: a finger that is lifted leaves
// everything it was over.
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};
