#pragma once
// The rectangle a model covers on the screen: every primitive drawn under a node (its
// renderers and renderer parts, each a unit shape at its node's pose) projected by the
// camera. The scene's labels keep off the character's rectangle. Screen pixels from the
// bottom-left corner.

#include <optional>

#include "platform/Rect.h"

class Camera;
class SceneNode;

namespace frontend {

// Nothing when no part of the model is in front of the camera.
std::optional<Rect> ScreenBoundsOf(const SceneNode& root, const Camera& camera);

}  // namespace frontend
