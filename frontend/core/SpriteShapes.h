#pragma once
// Sprites the UI can name without shipping an image; the overlay draws them as shapes in the
// image's colour, with its fill amount. An image without a sprite is a plain rectangle (the
// fade image, dark backdrops). Any other name is an image file, content/sprites/<name>.png.
//
//   "Rounded"  a panel or button with rounded corners
//   "Pill"     a bar with round ends (progress bars)
//   "Circle"   a disc (the joystick's knob, icons' backgrounds)
//   "Ring"     a circle outline (the joystick's base)
//   "Arrow"    an arrow pointing down (the tutorial's pointer)
//   "Note"     a money note
//   "Check"    a tick mark
//   "Star"     a five-pointed star

#include <optional>
#include <string_view>

namespace frontend {

enum class SpriteShape { Rect, Rounded, Pill, Circle, Ring, Arrow, Note, Check, Star };

std::optional<SpriteShape> SpriteShapeOf(std::string_view sprite);

}  // namespace frontend
