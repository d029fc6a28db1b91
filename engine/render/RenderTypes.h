#pragma once
// Registers the renderers, particle effects and animators under their class names, so
// content can place them.

namespace engine {
void RegisterRenderTypes();
}
