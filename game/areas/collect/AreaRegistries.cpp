/*
 * Passes each call on to the four registry singletons, so callers need not know them one by one; a
 * new registry must be added to both functions.
 */
#include "game/areas/collect/AreaRegistries.h"

#include "game/areas/collect/BoxCollectAreaHandler.h"
#include "game/areas/collect/BoxDropAreaHandler.h"
#include "game/areas/collect/ItemCollectAreaHandler.h"
#include "game/areas/collect/ItemDropAreaHandler.h"

void AreaRegistries::ResetAICounts() {
    ItemCollectAreaHandler::Instance().ResetAICounts();
    ItemDropAreaHandler::Instance().ResetAICounts();
    BoxCollectAreaHandler::Instance().ResetAICounts();
    BoxDropAreaHandler::Instance().ResetAICounts();
}

// Only the lists are emptied; the areas themselves are not destroyed here.
void AreaRegistries::ClearAreas() {
    ItemCollectAreaHandler::Instance().ClearAreas();
    ItemDropAreaHandler::Instance().ClearAreas();
    BoxCollectAreaHandler::Instance().ClearAreas();
    BoxDropAreaHandler::Instance().ClearAreas();
}
