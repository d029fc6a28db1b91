#pragma once
// A drone's behaviour: it walks on the path grid between one collect area and one drop area
// for ever, waits at the collect area until its stack is full and hands the stack over at
// the drop area. The kinds differ only in their stack, their registries, their live
// movement record and the extra unlock signal they answer.
//
// A drone holds still instead of failing: without an area of its kind in a registry (or when
// its area has gone with its level) it asks again a quarter second later, and without a live
// record (from a level win to the next level reset) it keeps its speed and its stack waits.

#include "game/drones/fleet/AIStackOrderer.h"
#include "game/framework/records/SAIMovementSettings.h"
#include "platform/Component.h"
#include "platform/Navigation.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Signal.h"

class CollectArea;
class DropArea;

class AIMover : public Component {
public:
    // Re-chooses the targets: the package machine's unlock reset the counts of every registry.
    virtual void OnPackageMachineUnlock() = 0;
    // Re-reads the speed: a drone speed or stack upgrade was applied.
    void OnAIUpgrade();

    // The current targets; none while a registry had nothing to give.
    ::CollectArea* GetCollectArea() const;
    ::DropArea* GetDropArea() const;

    void Created() override;
    void Started() override;
    void Disabled() override;

protected:
    // Run at Started; each kind runs this one inside its own.
    virtual Routine StartedRoutine();
    // Asks the kind's two registries for a collect and a drop area.
    virtual void SetTargetAreas() = 0;
    // Asks only the registries whose area is missing, so the areas the drone already has
    // are not counted twice.
    virtual void SetMissingTargetAreas() = 0;
    // Sets the agent's maximum speed from the kind's live movement record.
    virtual void SetSpeed() = 0;

    // Called when a registry had no area to give: asks again a quarter second later, until
    // both areas are there.
    void AskAgainLater();
    // Takes the area a registry chose (for the drone and its stack); none: ask again later.
    void UseCollectArea(::CollectArea* area);
    void UseDropArea(::DropArea* area);
    // The agent's maximum speed from a live movement record; kept as it is without one.
    void SetAgentSpeed(const SAIMovementSettings* movement);

    Routine AIRoutine();
    Routine GoToItemCollectAreaRoutine();
    Routine CollectItemsRoutine();
    Routine GoToItemDropAreaRoutine();
    Routine DropItemsRoutine();

    Ref<DestinationSetter> _destinationSetter;
    Ref<NavigationAgent> PathAgent;
    Ref<::CollectArea> CollectArea;
    Ref<::DropArea> DropArea;
    Ref<::AIStackOrderer> AIStackOrderer;

private:
    enum class Leg { Collect, Drop };

    Routine AskAgainRoutine();
    // Walks to the AI point of the leg's area as it is when the leg begins.
    Routine GoToAreaRoutine(Leg leg);

    RoutineHandle _askAgain;
    SignalConnections<2> _connections;
};
