#pragma once
// The player's input as this frame sees it: one pointer (the first finger or the mouse) in
// screen pixels from the bottom-left corner, and the keys the game and its tools listen to.
// The state changes only in the input phase of a frame, before EachFrame.

#include "platform/Math.h"

enum class Key { F1, Escape, Space, Up, Down, Left, Right, W, A, S, D, Count };

namespace Input {
Vec2 PointerPosition();
bool IsPointerDown();
// Held down now.
bool GetKey(Key key);
// Went down, or came up, in this frame.
bool GetKeyDown(Key key);
bool GetKeyUp(Key key);
}  // namespace Input
