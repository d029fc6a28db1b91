// Content places the navigation components by their class names.

#include "engine/navigation/NavigationTypes.h"
#include "platform/Navigation.h"
#include "tests/support/ContentNames.h"

namespace {

// Registers the navigation types, then checks that each name stored in content creates the
// matching class; renaming one of these strings would break content that uses it.
TEST(NavigationContentNames, EachNamePlacesItsClass) {
    engine::RegisterNavigationTypes();
    ExpectEachNamePlacesItsClass({Named<NavigationAgent>("NavigationAgent"),
                                  Named<DestinationSetter>("DestinationSetter"), Named<PathGrid>("PathGrid"),
                                  Named<PathGridExclude>("PathGridExclude")});
}

}  // namespace
