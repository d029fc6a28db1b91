#pragma once
// WASD and the arrow keys as a second joystick: the keys held now give a direction, diagonal
// as long as a straight push (kept in the unit circle), and opposite keys cancel.

#include <bitset>

#include "platform/Input.h"
#include "platform/Math.h"

namespace frontend {

class KeyboardStick {
public:
    // True when `key` steers; the stick then follows the new state.
    bool Set(Key key, bool down);
    Vec2 Axes() const;
    bool AnyHeld() const { return _held.any(); }

private:
    std::bitset<static_cast<std::size_t>(Key::Count)> _held;
};

}  // namespace frontend
