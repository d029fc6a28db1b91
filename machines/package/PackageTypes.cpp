/*
 * Enters PackageMachine in the type registry as a component content can name.
 */
#include "machines/package/PackageTypes.h"

#include "machines/package/PackageMachine.h"
#include "platform/TypeRegistry.h"

void RegisterPackageTypes() {
    TypeRegistry::Component<PackageMachine>("PackageMachine");
}
