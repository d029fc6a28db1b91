/*
 * Rebuilds the current world's navigation mesh on request: a grid component's scan passes its own
 * settings to the free-standing call, which forwards them to the world's navigation service.
 */
#include "engine/core/World.h"
#include "engine/navigation/NavigationSystem.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/Navigation.h"

void Navigation::Rescan(const PathGridSettings& settings) {
    // Without that service the request ends in a logged error and nothing is scanned.
    if (auto* system = engine::TryCurrentService<engine::NavigationSystem>())
        system->Rescan(settings);
    else
        Log::Error("Navigation: this world has no navigation service; the path grid was not scanned");
}

void PathGrid::Scan() {
    Navigation::Rescan(settings);
}

void PathGrid::Fields(FieldVisitor& v) {
    v.Field("cellSize", settings.cellSize);
    v.Field("cellHeight", settings.cellHeight);
    v.Field("agentRadius", settings.agentRadius);
    v.Field("agentHeight", settings.agentHeight);
    v.Field("maxClimb", settings.maxClimb);
    v.Field("maxSlope", settings.maxSlope);
}
