#pragma once
// A drone that carries boxes from a box collect area to a box drop area.

#include "game/drones/behaviour/AIMover.h"

class BoxDroneMover final : public AIMover {
public:
    void OnPackageMachineUnlock() override;
    // A new box drop area reset the counts: box drones spread over the drop areas anew.
    void OnBoxDropAreaUnlock();

    void SetBoxCollectArea();
    void SetBoxDropArea();

    void Disabled() override;

protected:
    Routine StartedRoutine() override;
    void SetTargetAreas() override;
    void SetMissingTargetAreas() override;
    void SetSpeed() override;

private:
    SignalConnections<1> _areaUnlockConnection;
};
