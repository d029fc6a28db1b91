#pragma once
// Registers the level driver's components under their class names, so content can place them.

void RegisterLevelTypes();
