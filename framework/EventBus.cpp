#include "framework/EventBus.h"

#include "platform/TeardownHook.h"

namespace {
// Listeners of one world must never be called from the next.
TeardownHook clearSignals{[] {
    EventBus::OnLevelReset.Clear();
    EventBus::OnLevelWin.Clear();
    EventBus::OnPackageMachineUnlock.Clear();
    EventBus::OnItemCollectAreaUnlock.Clear();
    EventBus::OnBoxDropAreaUnlock.Clear();
    EventBus::OnAIUpgrade.Clear();
}};
}  // namespace
