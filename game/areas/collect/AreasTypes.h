#pragma once
// Registers the area components and their registries under their class names, so content can
// place them.

void RegisterAreasTypes();
