#pragma once
// The loading bay of a box truck. The truck arrives wanting a random number of boxes; each
// accepted box reserves a place on it and flies there; when the last wanted box has landed
// the area pays MoneyFactor notes per wanted box, draws the next truck's need, and the truck
// drives off to come back empty.

#include <vector>

#include "game/areas/drop/DropArea.h"
#include "platform/Fields.h"
#include "platform/Signal.h"

class BoxTruck;
class SBoxDropAreaSettings;

class BoxDropArea final : public DropArea {
public:
    Ref<BoxTruck> boxTruck;
    AssetRef<SBoxDropAreaSettings> boxDropAreaSettings;
    // Where paid notes come to rest, each note on the node where the fewest lie (the first of
    // them in the list): notes of a payout not picked up yet keep their places and the next
    // payout lies beside them. A batch larger than the list uses the nodes again in turn, so
    // no note is ever dropped.
    std::vector<Ref<SceneNode>> moneyPositions;

    bool CanDrop() const override;
    Routine DropAIStack(AIStackOrderer& aiStackOrderer) override;
    // The need drawn for the truck being loaded now.
    int MoneyGenerationTruckNeed() const { return _moneyGenerationTruckNeed; }

    void Fields(FieldVisitor& visitor) override;
    void Enabled() override;
    void Disabled() override;
    void Started() override;

protected:
    Routine ProcessDrop(int stackIndex) override;
    int GetLastStackIndex() override;

private:
    // The truck stands in the bay with a place not yet reserved.
    bool TruckTakesBox() const;
    // Reserves the truck's next place for `box` and returns it.
    SceneNode& ReserveTruckPlace(SceneNode& box);
    void BoxLanded();
    int SetRandomBoxTruckNeed();
    void OnTruckActionComplete();
    void OnTruckReset();
    void GenerateMoneys();
    // Where the next note comes to rest.
    SceneNode& FreestMoneyPosition();

    int _moneyGenerationTruckNeed = 0;
    SignalConnections<2> _truckConnections;
};
