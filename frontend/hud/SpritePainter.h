#pragma once
// The built-in sprite shapes (core/SpriteShapes.h) as ImGui draws them in a rectangle.

#include "frontend/core/SpriteShapes.h"
#include "platform/Math.h"

struct ImDrawList;

namespace frontend {

void DrawSpriteShape(ImDrawList& list, SpriteShape shape, Vec2 min, Vec2 max, unsigned int color);

}  // namespace frontend
