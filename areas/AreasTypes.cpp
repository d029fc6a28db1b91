/*
 * Ties component classes to the names content uses for them, so a changed string here needs the
 * same change in the content.
 */
#include "areas/AreasTypes.h"

#include "areas/BoxCollectArea.h"
#include "areas/BoxCollectAreaHandler.h"
#include "areas/BoxDropAreaHandler.h"
#include "areas/ItemCollectArea.h"
#include "areas/ItemCollectAreaHandler.h"
#include "areas/ItemDropAreaHandler.h"
#include "platform/TypeRegistry.h"

void RegisterAreasTypes() {
    TypeRegistry::Component<ItemCollectArea>("ItemCollectArea");
    TypeRegistry::Component<BoxCollectArea>("BoxCollectArea");
    TypeRegistry::Component<ItemCollectAreaHandler>("ItemCollectAreaHandler");
    // Of the drop areas only the registries are registered here, not the areas themselves.
    TypeRegistry::Component<ItemDropAreaHandler>("ItemDropAreaHandler");
    TypeRegistry::Component<BoxCollectAreaHandler>("BoxCollectAreaHandler");
    TypeRegistry::Component<BoxDropAreaHandler>("BoxDropAreaHandler");
}
