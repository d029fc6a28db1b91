#include "library/debug/FPSCounter.h"

#include "library/text/NumberText.h"
#include "platform/Fields.h"
#include "platform/Time.h"

namespace {
// Each frame moves the smoothed frame time this far towards the frame's own time.
constexpr float kSmoothing = 0.1f;
}  // namespace

void FPSCounter::EachFrame() {
    _deltaTime += (Time::UnscaledDeltaTime() - _deltaTime) * kSmoothing;
    UpdateVisuals();
}

void FPSCounter::UpdateVisuals() {
    TextLabel* label = fpsText.Get();
    if (!label) return;
    float fps = 1.0f / _deltaTime;
    label->SetColor(fps < 25 ? RedColor : fps < 35 ? OrangeColor : GreenColor);
    _text.assign("MS: ");
    NumberText::AppendFixed(_text, _deltaTime * 1000.0f, 1);
    _text.append("\nFPS:  ");
    NumberText::AppendFixed(_text, fps, 0);
    // A steady frame rate shows the same text frame after frame; it is not handed over again.
    if (label->Text() != _text) label->SetText(_text);
}

void FPSCounter::UpdateLevelText(std::string_view levelName) {
    if (TextLabel* label = levelNameText.Get()) label->SetText(std::string(levelName));
}

void FPSCounter::Fields(FieldVisitor& visitor) {
    visitor.Field("fpsText", fpsText);
    visitor.Field("levelNameText", levelNameText);
}
