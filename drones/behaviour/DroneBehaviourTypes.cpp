/*
 * Registers the two concrete movers; their shared base, AIMover, is abstract and has no entry.
 */
#include "drones/behaviour/DroneBehaviourTypes.h"

#include "drones/behaviour/BoxDroneMover.h"
#include "drones/behaviour/ItemDroneMover.h"
#include "platform/TypeRegistry.h"

void RegisterDroneBehaviourTypes() {
    TypeRegistry::Component<BoxDroneMover>("BoxDroneMover");
    TypeRegistry::Component<ItemDroneMover>("ItemDroneMover");
}
