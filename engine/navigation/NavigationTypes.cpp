/*
 * Fills the type registry with four components; content refers to them by these strings, so they
 * must stay stable.
 */
#include "engine/navigation/NavigationTypes.h"

#include "platform/Navigation.h"
#include "platform/TypeRegistry.h"

void engine::RegisterNavigationTypes() {
    TypeRegistry::Component<DestinationSetter>("DestinationSetter");
    TypeRegistry::Component<NavigationAgent>("NavigationAgent");
    TypeRegistry::Component<PathGrid>("PathGrid");
    TypeRegistry::Component<PathGridExclude>("PathGridExclude");
}
