#pragma once
// An area that takes carried objects off the character's or a drone's stack, one per
// interval, topmost object of the kind it accepts first. A drop it cannot take now (truck
// away, every slot full) takes nothing: the object stays on its stack for the next try.

#include "game/areas/collect/Area.h"

class AIStackOrderer;

class DropArea : public Area {
public:
    // Whether a drone should try to drop now.
    virtual bool CanDrop() const = 0;
    // Drops the drone's last carried object here if this area takes it now; ends when it has
    // landed, or at once when refused. Started by the drone on its own stack component.
    virtual Routine DropAIStack(AIStackOrderer& aiStackOrderer) = 0;

    void Started() override {}

protected:
    // Drops the character's stack entry at `stackIndex` here, if this area takes it now.
    virtual Routine ProcessDrop(int stackIndex) = 0;
    // The index in the character's stack of the entry this area would take next, or -1.
    virtual int GetLastStackIndex() = 0;

    Routine HandleTriggerEnter(Collider& other) override;
};
