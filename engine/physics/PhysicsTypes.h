#pragma once
// Registers the colliders and the character motor under their class names, so content can
// place them.

namespace engine {
void RegisterPhysicsTypes();
}
