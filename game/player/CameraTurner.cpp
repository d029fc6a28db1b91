/*
 * Turns the node towards the main camera's position each late frame; a frame without a camera
 * leaves it as it was.
 */
#include "game/player/CameraTurner.h"

#include "game/framework/Helpers.h"
#include "platform/SceneNode.h"

void CameraTurner::LateFrame() {
    if (const Camera* camera = Helpers::Camera()) Node().LookAt(camera->Node().Position(), Vec3::Up());
}
