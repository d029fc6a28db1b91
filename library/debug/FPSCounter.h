#pragma once
// Frame time and frame rate on a text label, smoothed over the last frames and coloured by the
// frame rate: red below 25 frames per second, orange below 35, green from there on. It reads
// unscaled time, so slowing the game down does not change it.
//
//   MS: 16.7
//   FPS:  60

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/TextLabel.h"

class FPSCounter : public Component {
public:
    static constexpr ColorRGBA RedColor{1, 0.2f, 0.2f, 1};
    static constexpr ColorRGBA OrangeColor{1, 0.63f, 0.18f, 1};
    static constexpr ColorRGBA GreenColor{0.23f, 1, 0.2f, 1};

    Ref<TextLabel> fpsText;
    Ref<TextLabel> levelNameText;  // optional

    // Seconds per frame, smoothed.
    float DeltaTime() const { return _deltaTime; }
    // Shows the level's name; an empty text for none.
    void UpdateLevelText(std::string_view levelName);

    void Fields(FieldVisitor& visitor) override;
    void EachFrame() override;

private:
    void UpdateVisuals();

    float _deltaTime = 0;
    std::string _text;  // reused every frame
};
