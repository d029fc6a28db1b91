/*
 * Enters the UI manager, the tutorial manager and the tutorial markers in the type registry, each
 * under its own string.
 */
#include "presentation/PresentationTypes.h"

#include "platform/TypeRegistry.h"
#include "presentation/TutorialManager.h"
#include "presentation/TutorialObject.h"
#include "presentation/UIManager.h"

void RegisterPresentationTypes() {
    TypeRegistry::Component<UIManager>("UIManager");
    TypeRegistry::Component<TutorialManager>("TutorialManager");
    TypeRegistry::Component<TutorialObject>("TutorialObject");
}
