/*
 * Enters five components in the type registry under the names content uses, which must therefore
 * stay as they are. TapControl is left out: it is abstract, and its two button classes stand for
 * it.
 */
#include "game/level/LevelTypes.h"

#include "game/level/Analytics.h"
#include "game/level/LevelChangeButton.h"
#include "game/level/LevelManager.h"
#include "game/level/RuntimeEditor.h"
#include "game/level/RuntimeEditorButton.h"
#include "platform/TypeRegistry.h"

void RegisterLevelTypes() {
    TypeRegistry::Component<LevelManager>("LevelManager");
    TypeRegistry::Component<RuntimeEditor>("RuntimeEditor");
    TypeRegistry::Component<Analytics>("Analytics");
    TypeRegistry::Component<LevelChangeButton>("LevelChangeButton");
    TypeRegistry::Component<RuntimeEditorButton>("RuntimeEditorButton");
}
