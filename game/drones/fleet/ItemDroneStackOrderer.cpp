/*
 * Keeps the record it found and returns to the manager only when that reference is empty.
 */
#include "game/drones/fleet/ItemDroneStackOrderer.h"

#include "game/drones/fleet/AIManager.h"

SAIStackSettings* ItemDroneStackOrderer::GetAIStackSettings() {
    if (!AIStackSettings) AIStackSettings = AIManager::Instance().ItemDroneStackSettingsInstance();
    return AIStackSettings.Get();
}
