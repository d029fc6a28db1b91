#pragma once
// Registers the trucks' components under their class names, so content can place them.

void RegisterTrucksTypes();
