#pragma once
// Registers the navigation components under their class names, so content can place them.

namespace engine {
void RegisterNavigationTypes();
}
