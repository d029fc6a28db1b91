#pragma once
// Registers the money components under their class names, so content can place them.

void RegisterMoneyTypes();
