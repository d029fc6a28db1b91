#pragma once
// A text label. Under a canvas it is UI text laid out in its UIRect; anywhere else it is a
// label in the 3D scene, drawn at its node facing along the node's forward axis.

#include <string>

#include "platform/EnumNames.h"
#include "platform/Graphic.h"

class Camera;

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };
inline constexpr EnumName kTextAlignmentNames[] = {{"Left", 0}, {"Center", 1}, {"Right", 2}};
constexpr std::span<const EnumName> FieldEnumNames(TextAlignment) {
    return kTextAlignmentNames;
}

class TextLabel final : public Graphic {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    // UI text: reference pixels per line. Scene text: hundredths of a world unit per line.
    float FontSize() const { return fontSize; }
    void SetFontSize(float size) { fontSize = size; }
    TextAlignment Alignment() const { return alignment; }
    bool IsInScene() const { return GetCanvas() == nullptr; }
    // Turns the label's node the way the camera faces, so it reads upright on screen.
    void FaceCamera(const Camera& camera);

    void Fields(FieldVisitor& visitor) override;
    void Enabled() override;
    void Disabled() override;

private:
    std::string text;
    float fontSize = 36;
    TextAlignment alignment = TextAlignment::Center;
};
