/*
 * Hands the library's types to the type registry, each under a string equal to its class name.
 * Content finds a type by that string, so registration has to come before loading, and changing a
 * string breaks the content that uses it.
 */
#include "library/LibraryTypes.h"

#include "library/debug/BuildManager.h"
#include "library/debug/DebugManager.h"
#include "library/debug/FPSCounter.h"
#include "library/debug/GUIDebugSettings.h"
#include "library/debug/GUIDebugger.h"
#include "library/input/CanvasReferenceScaler.h"
#include "library/input/InputPanel.h"
#include "library/pooling/PoolingManager.h"
#include "library/scene/DelayedDestroyer.h"
#include "platform/TypeRegistry.h"

void RegisterLibraryTypes() {
    TypeRegistry::Component<PoolingManager>("PoolingManager");
    TypeRegistry::Component<GUIDebugger>("GUIDebugger");
    TypeRegistry::Component<DebugManager>("DebugManager");
    TypeRegistry::Component<FPSCounter>("FPSCounter");
    TypeRegistry::Component<BuildManager>("BuildManager");
    TypeRegistry::Component<InputPanel>("InputPanel");
    TypeRegistry::Component<CanvasReferenceScaler>("CanvasReferenceScaler");
    TypeRegistry::Component<DelayedDestroyer>("DelayedDestroyer");

    // Settings records stand on their own instead of sitting on a node, hence the separate call.
    TypeRegistry::Settings<GUIDebugSettings>("GUIDebugSettings");
}
