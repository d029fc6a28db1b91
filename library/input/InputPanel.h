#pragma once
// A full-screen, invisible touch surface for gameplay code: the UI's pointer notifications on
// the panel come out as events, positions in reference pixels (the screen is always 1536 of
// them wide), so listeners never depend on the screen's resolution.
//
//   InputPanel::Instance().OnDragDelta.Add([&](Vec2 delta) { camera.Orbit(delta); });
//
// The panel's own image is what catches the pointer: Disable() lets touches through to what
// lies behind it, and nothing is raised until Enable(), not even for a touch that was down.

#include "library/input/InputEvents.h"
#include "platform/Image.h"
#include "platform/NodeSingleton.h"
#include "platform/PointerEvents.h"
#include "platform/Ref.h"

class InputPanel : public NodeSingleton<InputPanel>,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public DragHandler,
                   public PointerExitHandler {
public:
    // Reference pixels across the width of any screen.
    static constexpr float ReferenceWidth = 1536;

    PointerEventDataEvent OnDragFullInfo;
    PointerEventDataEvent OnPointerDownFullInfo;
    PointerEventDataEvent OnPointerUpFullInfo;
    PointerEventDataEvent OnPointerExitFullInfo;
    PositionEvent OnDragDelta;
    PositionEvent OnDragPosition;
    PositionEvent OnPointDownPosition;
    PositionEvent OnPointerUpPosition;
    PositionEvent OnPointerExitPosition;
    EmptyEvent OnPointerDownEvent;
    EmptyEvent OnPointerUpEvent;
    EmptyEvent OnPointerExitEvent;

    void Enable();
    void Disable();
    // Screen pixels (a position or a distance) in reference pixels.
    static Vec2 ToReferencePixels(Vec2 screenPixels);
    Image* InputImage() const { return _inputImage.Get(); }

    void Created() override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;

private:
    // False while the image is switched off.
    bool IsCatching() const;

    Ref<Image> _inputImage;
};
