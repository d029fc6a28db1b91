/*
 * Enters the four component classes in the type registry. Content finds a component by the string
 * given here, so changing one breaks the content that uses it.
 */
#include "game/presentation/PresentationTypes.h"

#include "game/presentation/TutorialGuide.h"
#include "game/presentation/TutorialManager.h"
#include "game/presentation/TutorialObject.h"
#include "game/presentation/UIManager.h"
#include "platform/TypeRegistry.h"

void RegisterPresentationTypes() {
    TypeRegistry::Component<UIManager>("UIManager");
    TypeRegistry::Component<TutorialManager>("TutorialManager");
    TypeRegistry::Component<TutorialObject>("TutorialObject");
    TypeRegistry::Component<TutorialGuide>("TutorialGuide");
}
