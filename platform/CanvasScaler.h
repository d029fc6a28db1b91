#pragma once
// Scales the UI of a canvas with the screen, so a layout made for one phone fits another.
// Sits on the canvas's node.

#include "platform/Component.h"
#include "platform/EnumNames.h"
#include "platform/Math.h"

enum class UIScaleMode {
    ConstantPixelSize = 0,  // reference pixels are screen pixels times `scaleFactor`
    ScaleWithScreenSize = 1,
};
inline constexpr EnumName kUIScaleModeNames[] = {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}};
constexpr std::span<const EnumName> FieldEnumNames(UIScaleMode) {
    return kUIScaleModeNames;
}

class CanvasScaler final : public Component {
public:
    UIScaleMode uiScaleMode = UIScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080, 1920};  // [Limit: > 0] portrait layout
    // 0 follows the screen's width, 1 its height; between, a blend on a logarithmic scale so
    // that halfway is the geometric mean of both scales.
    float matchWidthOrHeight = 0;  // [Limit: 0 .. 1]
    float scaleFactor = 1;         // [Limit: > 0] for ConstantPixelSize

    // Screen pixels per reference pixel for the current screen.
    float ScaleFactor() const;

    void Fields(FieldVisitor& visitor) override;
    // The UI's layout finds its rectangles again (engine/ui/UILayout.h).
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;
};
