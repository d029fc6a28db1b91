#pragma once
// Registers the drone manager, the path-grid service and the drone stacks under their class
// names, so content can place and author them.

void RegisterDronesTypes();
