/*
 * Adds each hook to the process-wide list as it is constructed.
 */
#include "platform/TeardownHook.h"

#include "engine/core/TeardownHooks.h"

TeardownHook::TeardownHook(Reset reset) : _reset(reset) {
    detail::TeardownHooks::Add(*this);
}
