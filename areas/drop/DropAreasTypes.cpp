/*
 * Registers the two concrete drop areas; their abstract base DropArea gets no entry of its own.
 */
#include "areas/drop/DropAreasTypes.h"

#include "areas/drop/BoxDropArea.h"
#include "areas/drop/ItemDropArea.h"
#include "platform/TypeRegistry.h"

void RegisterDropAreasTypes() {
    TypeRegistry::Component<BoxDropArea>("BoxDropArea");
    TypeRegistry::Component<ItemDropArea>("ItemDropArea");
}
