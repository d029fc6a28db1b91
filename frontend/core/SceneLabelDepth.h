#pragma once
// Where a text label in the scene sits in the depth buffer, so that what stands between it and
// the camera hides it. Its text is drawn flat on the screen, so every pixel of it takes the
// depth of its anchor pulled toward the camera by a margin; the margin keeps the floor and the
// zone under a label that lies on them behind all of its text.

#include <cstddef>

class Camera;

namespace frontend {

// How far toward the camera a label's depth is pulled: the lower half of a label's box looks
// at floor up to about half the box's height nearer than its anchor, and a little more keeps
// the floor's own unevenness and the zone's markings clear.
float SceneLabelMargin(float lineHeight, std::size_t lines);

// The window depth (0 at the near plane, 1 at the far plane) the scene's renderer writes for a
// point `viewDepth` in front of the camera, taken `margin` nearer and kept in front of the
// near plane.
float SceneLabelDepth(const Camera& camera, float viewDepth, float margin);

}  // namespace frontend
