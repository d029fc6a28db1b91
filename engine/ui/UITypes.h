#pragma once
// Registers the UI components under their class names, so content can place them.

namespace engine {
void RegisterUITypes();
}
