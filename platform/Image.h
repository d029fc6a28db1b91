#pragma once
// An image: a sprite (or a plain rectangle) tinted with a colour. A filled image shows only
// the part given by its fill amount, which drives progress bars. Under a canvas it is UI laid
// out in its UIRect; anywhere else it is a sheet in the 3D scene: a 1 x 1 rectangle in its
// node's local XY plane, centred on the node and scaled with it, seen looking along the node's
// forward axis (a zone's progress bar on its floor patch).

#include <string>

#include "platform/EnumNames.h"
#include "platform/Graphic.h"

enum class ImageType { Simple = 0, Filled = 1 };
inline constexpr EnumName kImageTypeNames[] = {{"Simple", 0}, {"Filled", 1}};
constexpr std::span<const EnumName> FieldEnumNames(ImageType) {
    return kImageTypeNames;
}
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };
inline constexpr EnumName kFillMethodNames[] = {{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2}};
constexpr std::span<const EnumName> FieldEnumNames(FillMethod) {
    return kFillMethodNames;
}

class Image final : public Graphic {
public:
    float FillAmount() const { return fillAmount; }
    // Kept within [0, 1].
    void SetFillAmount(float amount);
    const std::string& Sprite() const { return sprite; }
    void SetSprite(std::string name) { sprite = std::move(name); }
    ImageType Type() const { return type; }
    FillMethod Method() const { return fillMethod; }
    bool IsInScene() const { return GetCanvas() == nullptr; }

    void Fields(FieldVisitor& visitor) override;
    void Enabled() override;
    void Disabled() override;

private:
    std::string sprite;  // texture name; empty: a plain rectangle
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
};
