/*
 * Passes each input event to the engine and then notes it under the current frame. Live play calls
 * the event methods directly, while a playback goes through Apply, which ends in the same methods.
 * The caller has to set the frame before feeding that frame's events.
 */
#include "app/replay/InputChannel.h"

#include "engine/ui/UISystem.h"

void InputChannel::Press(Vec2 screenPoint) {
    _ui.Press(screenPoint);
    Record(InputEvent::Kind::Press, screenPoint);
}

void InputChannel::Move(Vec2 screenPoint) {
    _ui.Move(screenPoint);
    Record(InputEvent::Kind::Move, screenPoint);
}

void InputChannel::Release() {
    _ui.Release();
    Record(InputEvent::Kind::Release);
}

void InputChannel::KeyDown(Key key) {
    _ui.KeyDown(key);
    Record(InputEvent::Kind::KeyDown, {}, key);
}

void InputChannel::KeyUp(Key key) {
    _ui.KeyUp(key);
    Record(InputEvent::Kind::KeyUp, {}, key);
}

void InputChannel::SetStickAxes(Vec2 axes) {
    _ui.SetStickAxes(axes);
    Record(InputEvent::Kind::Stick, axes);
}

// Does not look at the event's own frame: if this channel records too, the copy gets the frame set
// by SetFrame. For a stick event, point holds the axes.
void InputChannel::Apply(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::Press:
            return Press(e.point);
        case InputEvent::Kind::Move:
            return Move(e.point);
        case InputEvent::Kind::Release:
            return Release();
        case InputEvent::Kind::KeyDown:
            return KeyDown(e.key);
        case InputEvent::Kind::KeyUp:
            return KeyUp(e.key);
        case InputEvent::Kind::Stick:
            return SetStickAxes(e.point);
    }
}

// With no recording this does nothing. Key::Count stands for no key.
void InputChannel::Record(InputEvent::Kind kind, Vec2 point, Key key) {
    if (_recording) _recording->events.push_back({_frame, kind, point, key});
}
