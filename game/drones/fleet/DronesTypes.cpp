/*
 * Enters the manager, the path-grid service and both stack kinds in the type registry.
 * AIStackOrderer is left out because it is abstract: GetAIStackSettings is pure there.
 */
#include "game/drones/fleet/DronesTypes.h"

#include "game/drones/fleet/AIManager.h"
#include "game/drones/fleet/BoxDroneStackOrderer.h"
#include "game/drones/fleet/ItemDroneStackOrderer.h"
#include "game/drones/fleet/PathfinderManager.h"
#include "platform/TypeRegistry.h"

void RegisterDronesTypes() {
    TypeRegistry::Component<AIManager>("AIManager");
    TypeRegistry::Component<PathfinderManager>("PathfinderManager");
    TypeRegistry::Component<BoxDroneStackOrderer>("BoxDroneStackOrderer");
    TypeRegistry::Component<ItemDroneStackOrderer>("ItemDroneStackOrderer");
}
