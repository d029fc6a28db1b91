/*
 * Empties each signal at world teardown; a signal added to the class needs its line here.
 */
#include "game/framework/EventBus.h"

void EventBus::ClearAll() {
    OnLevelReset.Clear();
    OnLevelWin.Clear();
    OnPackageMachineUnlock.Clear();
    OnItemCollectAreaUnlock.Clear();
    OnBoxDropAreaUnlock.Clear();
    OnAIUpgrade.Clear();
}
