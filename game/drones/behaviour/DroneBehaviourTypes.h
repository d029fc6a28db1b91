#pragma once
// Registers the drone movers under their class names, so drone templates can carry them.

void RegisterDroneBehaviourTypes();
