/*
 * Enters the package machine in the type registry under its name.
 */
#include "game/machines/package/PackageTypes.h"

#include "game/machines/package/PackageMachine.h"
#include "platform/TypeRegistry.h"

void RegisterPackageTypes() {
    TypeRegistry::Component<PackageMachine>("PackageMachine");
}
