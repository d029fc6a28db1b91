#pragma once
// The one way a headless run touches the game: the engine's input interface. Whoever plays
// (the autopilot, or a recording played back) hands its events here; the channel passes
// them to the engine and, when a recording is being made, writes them down with the frame
// they were fed into.

#include <cstdint>

#include "app/replay/InputRecording.h"

namespace engine {
class UISystem;
}

class InputChannel {
public:
    InputChannel(engine::UISystem& ui, InputRecording* recording) : _ui(ui), _recording(recording) {}

    // The frame the next events go into (counted from 0).
    void SetFrame(std::uint64_t frame) { _frame = frame; }

    void Press(Vec2 screenPoint);
    void Move(Vec2 screenPoint);
    void Release();
    void KeyDown(Key key);
    void KeyUp(Key key);
    void SetStickAxes(Vec2 axes);

    // Feeds the event as it was recorded.
    void Apply(const InputEvent& event);

private:
    void Record(InputEvent::Kind kind, Vec2 point = {}, Key key = Key::Count);

    engine::UISystem& _ui;
    InputRecording* _recording;
    std::uint64_t _frame = 0;
};
