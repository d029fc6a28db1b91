/*
 * Scales the UI scaler's reference width by the screen's aspect ratio over the authored one and
 * keeps the height. Created looks up the scaler on its own node and applies the settings once;
 * without a scaler nothing is set.
 */
#include "library/input/CanvasReferenceScaler.h"

#include "platform/Fields.h"
#include "platform/SceneNode.h"
#include "platform/Screen.h"

void CanvasReferenceScaler::Created() {
    _canvasScaler = Node().GetComponent<CanvasScaler>();
    AdjustReferenceResolution();
}

void CanvasReferenceScaler::AdjustReferenceResolution() {
    CanvasScaler* scaler = _canvasScaler.Get();
    if (!scaler) return;
    scaler->uiScaleMode = uiScaleMode;
    scaler->matchWidthOrHeight = matchWidthOrHeight;
    float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    // A 1080 by 1920 screen has an aspect of 0.5625, so a width of 1536 becomes about 1871.
    scaler->referenceResolution = {mainReferenceResolution.x * aspect / AuthoredAspect,
                                   mainReferenceResolution.y};
}

void CanvasReferenceScaler::Fields(FieldVisitor& visitor) {
    visitor.Field("mainReferenceResolution", mainReferenceResolution);
    visitor.Field("matchWidthOrHeight", matchWidthOrHeight);
    visitor.Field("uiScaleMode", uiScaleMode);
}
