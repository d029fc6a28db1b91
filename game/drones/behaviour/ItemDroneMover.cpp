/*
 * Gives an item drone its collect and drop areas from the two item area handlers and runs its
 * working loop after the base start-up. Unlock handlers replace both targets through
 * SetTargetAreas, whereas SetMissingTargetAreas leaves a target that is still held alone.
 */
#include "game/drones/behaviour/ItemDroneMover.h"

#include "game/areas/collect/ItemCollectArea.h"
#include "game/areas/collect/ItemCollectAreaHandler.h"
#include "game/areas/collect/ItemDropAreaHandler.h"
#include "game/areas/drop/ItemDropArea.h"
#include "game/drones/fleet/AIManager.h"
#include "game/drones/fleet/ItemDroneStackOrderer.h"
#include "game/framework/EventBus.h"
#include "platform/SceneNode.h"

Routine ItemDroneMover::StartedRoutine() {
    AIStackOrderer = Node().GetComponent<ItemDroneStackOrderer>();
    // Connected ahead of the await, so an unlock raised while the base start-up is suspended still
    // reaches this drone.
    _areaUnlockConnection = {
        EventBus::OnItemCollectAreaUnlock.Connect(this, &ItemDroneMover::OnItemCollectAreaUnlock)};
    co_await AIMover::StartedRoutine();
    StartRoutine(AIRoutine());
}

void ItemDroneMover::Disabled() {
    AIMover::Disabled();
    _areaUnlockConnection.Reset();
}

void ItemDroneMover::OnPackageMachineUnlock() {
    SetTargetAreas();
}

void ItemDroneMover::OnItemCollectAreaUnlock() {
    SetTargetAreas();
}

void ItemDroneMover::SetTargetAreas() {
    SetItemCollectArea();
    SetItemDropArea();
}

void ItemDroneMover::SetMissingTargetAreas() {
    // The two checks are independent, so losing one area does not disturb the other.
    if (!CollectArea) SetItemCollectArea();
    if (!DropArea) SetItemDropArea();
}

void ItemDroneMover::SetItemCollectArea() {
    UseCollectArea(ItemCollectAreaHandler::Instance().GetTargetItemCollectArea());
}

void ItemDroneMover::SetItemDropArea() {
    UseDropArea(ItemDropAreaHandler::Instance().GetTargetItemDropArea());
}

void ItemDroneMover::SetSpeed() {
    SetAgentSpeed(AIManager::Instance().ItemDroneMovementSettingsInstance());
}
