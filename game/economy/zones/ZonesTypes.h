#pragma once
// Registers the zone components under their class names, so content can place them.

void RegisterZonesTypes();
