#pragma once
// Fits a portrait layout authored for one aspect ratio to any screen: at start it sets the UI
// scaler on its node to scale with the screen and widens (or narrows) the reference resolution
// in proportion to the screen's aspect ratio against the authored one of 0.4618.

#include "platform/CanvasScaler.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class CanvasReferenceScaler : public Component {
public:
    // Width divided by height of the screen the layout was made for.
    static constexpr float AuthoredAspect = 0.4618f;

    Vec2 mainReferenceResolution{1536, 2048};
    float matchWidthOrHeight = 0;  // 0 matches the width, 1 the height
    UIScaleMode uiScaleMode = UIScaleMode::ScaleWithScreenSize;

    CanvasScaler* Scaler() const { return _canvasScaler.Get(); }

    void Fields(FieldVisitor& visitor) override;
    void Created() override;

private:
    void AdjustReferenceResolution();

    Ref<CanvasScaler> _canvasScaler;
};
