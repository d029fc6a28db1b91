/*
 * Enters both concrete movers in the type registry; AIMover, their shared base, is not registered
 * here.
 */
#include "game/drones/behaviour/DroneBehaviourTypes.h"

#include "game/drones/behaviour/BoxDroneMover.h"
#include "game/drones/behaviour/ItemDroneMover.h"
#include "platform/TypeRegistry.h"

void RegisterDroneBehaviourTypes() {
    TypeRegistry::Component<BoxDroneMover>("BoxDroneMover");
    TypeRegistry::Component<ItemDroneMover>("ItemDroneMover");
}
