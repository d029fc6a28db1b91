#pragma once
// The sun's view for the shadow map: an orthographic box looking along the sunlight that holds
// the floor the camera sees and what stands on it. Its sides snap to whole texels, so shadow
// edges stay put while the camera follows the character.

#include <span>

#include "frontend/core/SceneLight.h"
#include "platform/Camera.h"
#include "platform/Math.h"

namespace frontend {

// The points the shadow map must cover: where the screen's corners and centre meet the
// floor (y = 0), no farther than `reach` from the camera, raised by the height of what
// stands there.
struct ShadowFocus {
    Vec3 points[10];
};
ShadowFocus FocusOf(const Camera& camera, Vec2Int screen, float reach);

// Column-major, clip depth -1 (towards the sun) to 1, as OpenGL wants it.
Mat4 SunViewProjection(const SceneLight& light, std::span<const Vec3> focus, int mapSize);

}  // namespace frontend
