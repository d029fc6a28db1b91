/*
 * Passes each call on to the four registry singletons in turn; a reset zeroes the counts and keeps
 * the areas listed, while clearing empties the lists and leaves the areas' counts as they are.
 */
#include "areas/AreaRegistries.h"

#include "areas/BoxCollectAreaHandler.h"
#include "areas/BoxDropAreaHandler.h"
#include "areas/ItemCollectAreaHandler.h"
#include "areas/ItemDropAreaHandler.h"

void AreaRegistries::ResetAICounts() {
    ItemCollectAreaHandler::Instance().ResetAICounts();
    ItemDropAreaHandler::Instance().ResetAICounts();
    BoxCollectAreaHandler::Instance().ResetAICounts();
    BoxDropAreaHandler::Instance().ResetAICounts();
}

void AreaRegistries::ClearAreas() {
    ItemCollectAreaHandler::Instance().ClearAreas();
    ItemDropAreaHandler::Instance().ClearAreas();
    BoxCollectAreaHandler::Instance().ClearAreas();
    BoxDropAreaHandler::Instance().ClearAreas();
}
