#pragma once
// Registers the presentation's components under their class names, so content can place them.

void RegisterPresentationTypes();
