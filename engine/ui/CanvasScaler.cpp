/*
 * Computes a canvas scale, either a fixed factor or one blended from the screen's width and height
 * ratios to a reference size. The ratio is worked out afresh on each call, while enabling,
 * disabling and destroying the component notify the UI system, if there is one.
 */
#include "platform/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/UISystem.h"
#include "platform/Fields.h"
#include "platform/Screen.h"

float CanvasScaler::ScaleFactor() const {
    if (uiScaleMode == UIScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    // A reference size of 0 in the content would divide by zero; one pixel keeps it finite.
    float logWidth = std::log2(static_cast<float>(Screen::Width()) / std::max(referenceResolution.x, 1.0f));
    float logHeight = std::log2(static_cast<float>(Screen::Height()) / std::max(referenceResolution.y, 1.0f));
    // Blending logarithms makes doubling and halving cancel: ratios 2 and 0.5 matched at 0.5 give
    // 2^0 = 1, where a plain average gives 1.25.
    return std::exp2(Lerp(logWidth, logHeight, std::clamp(matchWidthOrHeight, 0.0f, 1.0f)));
}

void CanvasScaler::Fields(FieldVisitor& v) {
    v.Field("uiScaleMode", uiScaleMode);
    v.Field("referenceResolution", referenceResolution);
    v.Field("matchWidthOrHeight", matchWidthOrHeight);
    v.Field("scaleFactor", scaleFactor);
}

void CanvasScaler::Enabled() {
    if (auto* ui = engine::TryCurrentService<engine::UISystem>()) ui->LayoutPartChanged(*this);
}
void CanvasScaler::Disabled() {
    if (auto* ui = engine::TryCurrentService<engine::UISystem>()) ui->LayoutPartChanged(*this);
}
void CanvasScaler::Destroyed() {
    if (auto* ui = engine::TryCurrentService<engine::UISystem>()) ui->LayoutPartChanged(*this);
}
