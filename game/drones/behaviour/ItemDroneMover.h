#pragma once
// A drone that carries items from an item collect area to an item drop area.

#include "game/drones/behaviour/AIMover.h"

class ItemDroneMover final : public AIMover {
public:
    void OnPackageMachineUnlock() override;
    // A new item collect area reset the counts: item drones spread over the collect areas anew.
    void OnItemCollectAreaUnlock();

    void SetItemCollectArea();
    void SetItemDropArea();

    void Disabled() override;

protected:
    Routine StartedRoutine() override;
    void SetTargetAreas() override;
    void SetMissingTargetAreas() override;
    void SetSpeed() override;

private:
    SignalConnections<1> _areaUnlockConnection;
};
