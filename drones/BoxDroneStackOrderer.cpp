/*
 * Fetches the box stack record from the manager whenever the cached reference is empty.
 */
#include "drones/BoxDroneStackOrderer.h"

#include "drones/AIManager.h"

SAIStackSettings* BoxDroneStackOrderer::GetAIStackSettings() {
    if (!AIStackSettings) AIStackSettings = AIManager::Instance().BoxDroneStackSettingsInstance();
    return AIStackSettings.Get();
}
