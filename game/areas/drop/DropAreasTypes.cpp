/*
 * Maps the two concrete drop areas to type names; the abstract DropArea gets none.
 */
#include "game/areas/drop/DropAreasTypes.h"

#include "game/areas/drop/BoxDropArea.h"
#include "game/areas/drop/ItemDropArea.h"
#include "platform/TypeRegistry.h"

void RegisterDropAreasTypes() {
    TypeRegistry::Component<BoxDropArea>("BoxDropArea");
    TypeRegistry::Component<ItemDropArea>("ItemDropArea");
}
