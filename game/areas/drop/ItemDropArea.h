#pragma once
// The row of slots in front of the package machine. Dropped items land in the lowest free
// slot; a feeder sends one landed item per interval into the machine, highest slot first.

#include <vector>

#include "game/areas/drop/DropArea.h"
#include "platform/Fields.h"

class PackageMachine;
class SItemDropAreaSettings;

class ItemDropArea final : public DropArea {
public:
    Ref<PackageMachine> packageMachine;
    std::vector<Ref<SceneNode>> itemPositions;
    AssetRef<SItemDropAreaSettings> itemDropAreaSettings;

    bool CanDrop() const override { return true; }
    Routine DropAIStack(AIStackOrderer& aiStackOrderer) override;
    // A counter of drones at the area; nothing in the game reads it.
    void OnAIEnter() { ++_aiCount; }
    void OnAILeave() { --_aiCount; }

    void Fields(FieldVisitor& visitor) override;
    void Started() override;

protected:
    Routine ProcessDrop(int stackIndex) override;
    int GetLastStackIndex() override;

private:
    // The feeder, for the life of the area.
    Routine ToMachineRoutine();
    // Lowest empty slot, or -1.
    int GetFirstFreePositionIndex() const;
    // From the highest slot down, the first whose item has landed (no tween running), or -1.
    int GetLastFullPositionIndex() const;
    // Readies an item taken off a stack for its rest here (its tweens stop, its carried look
    // hides) and returns the lowest free slot for it.
    SceneNode& PrepareToRest(SceneNode& item);

    int _aiCount = 0;
};
