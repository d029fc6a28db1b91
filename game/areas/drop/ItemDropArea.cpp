/*
 * Moves items from the character's or a drone's stack into slots, and from there into the package
 * machine. Both drop routines and the feeder share no list of what lies where: a slot's child is
 * the only record, and a running tween on that child tells a flying item from a landed one. Drops
 * fill from the lowest slot while the feeder empties from the highest.
 */
#include "game/areas/drop/ItemDropArea.h"

#include "game/areas/collect/ItemDropAreaHandler.h"
#include "game/drones/fleet/AIStackOrderer.h"
#include "game/framework/Helpers.h"
#include "game/framework/LevelState.h"
#include "game/framework/records/SItemDropAreaSettings.h"
#include "game/machines/package/PackageMachine.h"
#include "game/player/PlayerStackOrderer.h"
#include "platform/Log.h"
#include "platform/Tween.h"

namespace {
// A slot switched off in the editor takes no part, as in the collect areas.
bool IsUsable(const Ref<SceneNode>& slot) {
    return slot && slot->ActiveSelf();
}
}  // namespace

void ItemDropArea::Fields(FieldVisitor& visitor) {
    DropArea::Fields(visitor);
    visitor.Field("packageMachine", packageMachine);
    visitor.Field("itemPositions", itemPositions);
    visitor.Field("itemDropAreaSettings", itemDropAreaSettings);
}

void ItemDropArea::Started() {
    ItemDropAreaHandler::Instance().AddItemDropArea(*this);
    StartRoutine(ToMachineRoutine());
}

int ItemDropArea::GetLastStackIndex() {
    PlayerStackOrderer* stack = PlayerStackOrdererInstance();
    // A result of -1 ends the base class's drop loop until the trigger is entered again.
    return stack ? stack->GetLastStackIndex(StackType::Item) : -1;
}

int ItemDropArea::GetFirstFreePositionIndex() const {
    for (std::size_t i = 0; i < itemPositions.size(); ++i)
        if (IsUsable(itemPositions[i]) && itemPositions[i]->ChildCount() == 0) return static_cast<int>(i);
    return -1;
}

int ItemDropArea::GetLastFullPositionIndex() const {
    // Counts down in a signed int, so an empty list starts at -1 and skips the loop. With slots 0
    // to 2 full and the item of slot 2 still flying, the result is 1.
    for (int i = static_cast<int>(itemPositions.size()) - 1; i >= 0; --i) {
        const Ref<SceneNode>& slot = itemPositions[static_cast<std::size_t>(i)];
        if (IsUsable(slot) && slot->ChildCount() > 0 && !Tweens::IsTweening(slot->Child(0))) return i;
    }
    return -1;
}

SceneNode& ItemDropArea::PrepareToRest(SceneNode& item) {
    // Old tweens must stop before the drop's own flight begins; a kill after that would stop the
    // flight too.
    Tweens::Kill(item);
    if (item.ChildCount() > 0) item.Child(0).SetActive(false);
    // Callers must have found a free slot first, since -1 would index outside the list.
    return *itemPositions[static_cast<std::size_t>(GetFirstFreePositionIndex())];
}

Routine ItemDropArea::ProcessDrop(int stackIndex) {
    PlayerStackOrderer* stack = PlayerStackOrdererInstance();
    // Checked before anything leaves the stack, so a refused item stays where it is.
    if (!stack || GetFirstFreePositionIndex() == -1) co_return;
    SceneNode* item = stack->DropLastStack(stackIndex);
    if (!item) co_return;
    // The item is the slot's child from the first moment of its flight, so the next drop finds
    // the slot taken.
    co_await stack->DropLastStackRoutine(PrepareToRest(*item), *item);
}

Routine ItemDropArea::DropAIStack(AIStackOrderer& aiStackOrderer) {
    if (GetFirstFreePositionIndex() == -1) co_return;
    SceneNode* item = aiStackOrderer.GetDropStack();
    if (!item) co_return;
    co_await aiStackOrderer.DropLastStackRoutine(PrepareToRest(*item), *item);
}

Routine ItemDropArea::ToMachineRoutine() {
    const SItemDropAreaSettings* settings = itemDropAreaSettings.Get();
    if (!settings || !packageMachine) {
        Log::Error("ItemDropArea " + Node().Name() +
                   ": itemDropAreaSettings or packageMachine is not set; no item goes to the machine");
        co_return;
    }
    for (;;) {
        // The wait comes first in each turn, so a turn that finds nothing landed or no machine
        // also costs a full interval.
        co_await Helpers::GetWait(settings->ToMachineInterval());
        const int p = GetLastFullPositionIndex();
        const SceneNode* intake =
            packageMachine ? packageMachine->PackageMachineItemTargetTransform() : nullptr;
        if (p == -1 || !intake) continue;
        // The item leaves its slot in this same step, so a new drop can take the slot while the
        // jump is still running.
        SceneNode& item = itemPositions[static_cast<std::size_t>(p)]->Child(0);
        Tweens::Jump(item, intake->Position(), settings->ToMachineJumpPower(), 1,
                     settings->ToMachineDuration())
            .SetEase(settings->ToMachineEase())
            .OnComplete(
                [self = Ref<ItemDropArea>(this), machine = packageMachine, carried = Ref<SceneNode>(&item)] {
                    // Boxing starts only once the jump ends, and area, machine or item may have
                    // gone by then.
                    if (self && machine && carried) self->StartRoutine(machine->BoxingRoutine(carried));
                });
        // Off its slot and into the level, so it vanishes with the level if it never gets boxed.
        item.SetParent(LevelState::Instance().GetCurrentLevelObject(), true);
    }
}
