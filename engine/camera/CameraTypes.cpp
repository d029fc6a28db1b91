/*
 * Enters Camera in the type registry under the name content uses for it.
 */
#include "engine/camera/CameraTypes.h"

#include "platform/Camera.h"
#include "platform/TypeRegistry.h"

void engine::RegisterCameraTypes() {
    TypeRegistry::Component<Camera>("Camera");
}
