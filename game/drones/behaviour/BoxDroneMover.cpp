/*
 * Points a box drone at its collect and drop areas by asking the two area handlers, and starts its
 * working loop once the base start-up has finished. An unlock picks both areas anew, while
 * SetMissingTargetAreas fills only an empty one.
 */
#include "game/drones/behaviour/BoxDroneMover.h"

#include "game/areas/collect/BoxCollectArea.h"
#include "game/areas/collect/BoxCollectAreaHandler.h"
#include "game/areas/collect/BoxDropAreaHandler.h"
#include "game/areas/drop/BoxDropArea.h"
#include "game/drones/fleet/AIManager.h"
#include "game/drones/fleet/BoxDroneStackOrderer.h"
#include "game/framework/EventBus.h"
#include "platform/SceneNode.h"

Routine BoxDroneMover::StartedRoutine() {
    // Set before the base start-up is awaited, so the stack is already known to whatever runs
    // during it.
    AIStackOrderer = Node().GetComponent<BoxDroneStackOrderer>();
    _areaUnlockConnection = {
        EventBus::OnBoxDropAreaUnlock.Connect(this, &BoxDroneMover::OnBoxDropAreaUnlock)};
    co_await AIMover::StartedRoutine();
    StartRoutine(AIRoutine());
}

void BoxDroneMover::Disabled() {
    AIMover::Disabled();
    _areaUnlockConnection.Reset();
}

void BoxDroneMover::OnPackageMachineUnlock() {
    SetTargetAreas();
}

void BoxDroneMover::OnBoxDropAreaUnlock() {
    SetTargetAreas();
}

void BoxDroneMover::SetTargetAreas() {
    SetBoxCollectArea();
    SetBoxDropArea();
}

void BoxDroneMover::SetMissingTargetAreas() {
    // A target still held is kept: with a collect area but no drop area, only the drop handler is
    // asked.
    if (!CollectArea) SetBoxCollectArea();
    if (!DropArea) SetBoxDropArea();
}

void BoxDroneMover::SetBoxCollectArea() {
    UseCollectArea(BoxCollectAreaHandler::Instance().GetTargetBoxCollectArea());
}

void BoxDroneMover::SetBoxDropArea() {
    UseDropArea(BoxDropAreaHandler::Instance().GetTargetBoxDropArea());
}

void BoxDroneMover::SetSpeed() {
    SetAgentSpeed(AIManager::Instance().BoxDroneMovementSettingsInstance());
}
