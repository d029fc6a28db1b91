/*
 * Ties two collect areas and four registries to the names by which content places them. The
 * strings belong to the content format: renaming one breaks files that use the old name. Of the
 * drop areas, only the registries are registered here.
 */
#include "game/areas/collect/AreasTypes.h"

#include "game/areas/collect/BoxCollectArea.h"
#include "game/areas/collect/BoxCollectAreaHandler.h"
#include "game/areas/collect/BoxDropAreaHandler.h"
#include "game/areas/collect/ItemCollectArea.h"
#include "game/areas/collect/ItemCollectAreaHandler.h"
#include "game/areas/collect/ItemDropAreaHandler.h"
#include "platform/TypeRegistry.h"

void RegisterAreasTypes() {
    TypeRegistry::Component<ItemCollectArea>("ItemCollectArea");
    TypeRegistry::Component<BoxCollectArea>("BoxCollectArea");
    TypeRegistry::Component<ItemCollectAreaHandler>("ItemCollectAreaHandler");
    TypeRegistry::Component<ItemDropAreaHandler>("ItemDropAreaHandler");
    TypeRegistry::Component<BoxCollectAreaHandler>("BoxCollectAreaHandler");
    TypeRegistry::Component<BoxDropAreaHandler>("BoxDropAreaHandler");
}
