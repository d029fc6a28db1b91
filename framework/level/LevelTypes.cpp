/*
 * Ties the level driver's component classes to the names content places them by. The strings act
 * as keys: a changed one no longer matches content that uses the old name.
 */
#include "framework/level/LevelTypes.h"

#include "framework/level/Analytics.h"
#include "framework/level/LevelChangeButton.h"
#include "framework/level/LevelManager.h"
#include "framework/level/RuntimeEditor.h"
#include "framework/level/RuntimeEditorButton.h"
#include "platform/TypeRegistry.h"

void RegisterLevelTypes() {
    TypeRegistry::Component<LevelManager>("LevelManager");
    TypeRegistry::Component<RuntimeEditor>("RuntimeEditor");
    TypeRegistry::Component<Analytics>("Analytics");
    TypeRegistry::Component<LevelChangeButton>("LevelChangeButton");
    TypeRegistry::Component<RuntimeEditorButton>("RuntimeEditorButton");
}
