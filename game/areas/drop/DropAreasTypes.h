#pragma once
// Registers the drop area components under their class names, so content can place them.

void RegisterDropAreasTypes();
