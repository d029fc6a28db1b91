#pragma once
// The six global signals through which the level lifecycle and the unlocking of production
// sites are announced. Listeners subscribe at Enabled and unsubscribe at Disabled (drones,
// drone stacks and the path-grid service at Started).

#include "platform/Signal.h"
#include "platform/TeardownHook.h"

class EventBus {
public:
    EventBus() = delete;

    static inline Signal<> OnLevelReset;
    static inline Signal<> OnLevelWin;
    static inline Signal<> OnPackageMachineUnlock;
    static inline Signal<> OnItemCollectAreaUnlock;
    static inline Signal<> OnBoxDropAreaUnlock;
    static inline Signal<> OnAIUpgrade;

private:
    static void ClearAll();
    // Listeners of one world must never be called from the next. Defined here, beside the
    // signals, so every program that uses them registers it.
    static inline TeardownHook _clearAtTeardown{&EventBus::ClearAll};
};
