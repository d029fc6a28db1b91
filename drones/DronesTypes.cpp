/*
 * Pairs each concrete drone component with the name string it is registered under; the abstract
 * AIStackOrderer has no entry, only its two kinds do.
 */
#include "drones/DronesTypes.h"

#include "drones/AIManager.h"
#include "drones/BoxDroneStackOrderer.h"
#include "drones/ItemDroneStackOrderer.h"
#include "drones/PathfinderManager.h"
#include "platform/TypeRegistry.h"

void RegisterDronesTypes() {
    TypeRegistry::Component<AIManager>("AIManager");
    TypeRegistry::Component<PathfinderManager>("PathfinderManager");
    TypeRegistry::Component<BoxDroneStackOrderer>("BoxDroneStackOrderer");
    TypeRegistry::Component<ItemDroneStackOrderer>("ItemDroneStackOrderer");
}
