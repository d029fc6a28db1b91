/*
 * Supplies the box-specific parts of the drone loop: its stack, its two area registries, its speed
 * record and its extra unlock signal. The base class drives the walking and calls back into these
 * overrides.
 */
#include "drones/behaviour/BoxDroneMover.h"

#include "areas/BoxCollectArea.h"
#include "areas/BoxCollectAreaHandler.h"
#include "areas/BoxDropAreaHandler.h"
#include "areas/drop/BoxDropArea.h"
#include "drones/AIManager.h"
#include "drones/BoxDroneStackOrderer.h"
#include "framework/EventBus.h"
#include "platform/SceneNode.h"

Routine BoxDroneMover::StartedRoutine() {
    // Must be set before the base routine runs, because choosing the areas there also hands them
    // to this stack.
    AIStackOrderer = Node().GetComponent<BoxDroneStackOrderer>();
    EventBus::OnBoxDropAreaUnlock.Add(this, &BoxDroneMover::OnBoxDropAreaUnlock);
    co_await AIMover::StartedRoutine();
    // Starts only after the base routine has waited, asked for both areas and set the speed.
    StartRoutine(AIRoutine());
}

void BoxDroneMover::Disabled() {
    AIMover::Disabled();
    EventBus::OnBoxDropAreaUnlock.Remove(this, &BoxDroneMover::OnBoxDropAreaUnlock);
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
