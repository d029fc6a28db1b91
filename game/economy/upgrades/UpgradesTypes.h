#pragma once
// Registers the upgrade zone and the upgrade records under their class names, so content can
// place and author them.

void RegisterUpgradesTypes();
