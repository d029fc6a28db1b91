/*
 * Fetches the item stack record from the manager whenever the cached reference is empty.
 */
#include "drones/ItemDroneStackOrderer.h"

#include "drones/AIManager.h"

SAIStackSettings* ItemDroneStackOrderer::GetAIStackSettings() {
    if (!AIStackSettings) AIStackSettings = AIManager::Instance().ItemDroneStackSettingsInstance();
    return AIStackSettings.Get();
}
