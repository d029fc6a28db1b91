#pragma once
// Registers the camera under its class name, so content can place it.

namespace engine {
void RegisterCameraTypes();
}
