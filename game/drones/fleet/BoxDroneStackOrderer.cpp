/*
 * Asks the manager only while the cached reference is empty, so an absent record is retried.
 */
#include "game/drones/fleet/BoxDroneStackOrderer.h"

#include "game/drones/fleet/AIManager.h"

SAIStackSettings* BoxDroneStackOrderer::GetAIStackSettings() {
    if (!AIStackSettings) AIStackSettings = AIManager::Instance().BoxDroneStackSettingsInstance();
    return AIStackSettings.Get();
}
