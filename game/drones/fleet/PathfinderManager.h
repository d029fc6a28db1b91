#pragma once
// The path-grid service: owns the level's path grid and rescans it whenever new ground may
// have come into play, so drones never walk towards ground the grid does not know. That is
// at every level change (the level driver calls RescanArea right after OnLevelReset), when
// the package machine comes into play, and when an item collect area or a box drop area
// comes into play (unlock zones open those too, and their drones are sent there at once).

#include "game/framework/SceneSingleton.h"
#include "platform/Navigation.h"
#include "platform/Ref.h"
#include "platform/Signal.h"

class PathfinderManager : public SceneSingleton<PathfinderManager> {
public:
    // One full, synchronous scan of the grid.
    void RescanArea();

    void OnPackageMachineUnlock();
    void OnItemCollectAreaUnlock();
    void OnBoxDropAreaUnlock();

    void Created() override;
    void Started() override;
    void Disabled() override;

protected:
    void OnLevelWin() override {}

private:
    Ref<PathGrid> _pathGrid;
    SignalConnections<3> _connections;
};
