#pragma once
// Registers the player's components under their class names, so content can place them.

void RegisterPlayerTypes();
