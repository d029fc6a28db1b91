/*
 * Finds the path grid on its own node at creation, then listens for three unlock signals, each of
 * which leads to the same full rescan. RescanArea can also be called directly and does not depend
 * on the connections.
 */
#include "game/drones/fleet/PathfinderManager.h"

#include "game/framework/EventBus.h"
#include "platform/Log.h"
#include "platform/SceneNode.h"

void PathfinderManager::Created() {
    // May stay empty; RescanArea copes with that, so the error is logged once here and not at
    // every scan.
    _pathGrid = Node().GetComponent<PathGrid>();
    // Drones still need a grid: scan with the defaults rather than leave them standing.
    if (!_pathGrid)
        Log::Error("PathfinderManager on '" + Node().Name() +
                   "': no PathGrid on its node; the path grid is scanned with default settings");
}

void PathfinderManager::Started() {
    _connections = {
        EventBus::OnPackageMachineUnlock.Connect(this, &PathfinderManager::OnPackageMachineUnlock),
        EventBus::OnItemCollectAreaUnlock.Connect(this, &PathfinderManager::OnItemCollectAreaUnlock),
        EventBus::OnBoxDropAreaUnlock.Connect(this, &PathfinderManager::OnBoxDropAreaUnlock)};
}

void PathfinderManager::Disabled() {
    _connections.Reset();
}

void PathfinderManager::RescanArea() {
    // The reference is resolved at each rescan, and the default scan steps in whenever it yields
    // no grid.
    if (PathGrid* grid = _pathGrid.Get())
        grid->Scan();
    else
        Navigation::Rescan();
}

void PathfinderManager::OnPackageMachineUnlock() {
    RescanArea();
}

void PathfinderManager::OnItemCollectAreaUnlock() {
    RescanArea();
}

void PathfinderManager::OnBoxDropAreaUnlock() {
    RescanArea();
}
