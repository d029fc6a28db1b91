/*
 * Makes each wait on the first request for its duration and hands back that same object until
 * teardown.
 */
#include "framework/Helpers.h"

#include "platform/TeardownHook.h"

std::unordered_map<float, WaitForSeconds> Helpers::_waits;

namespace {
TeardownHook clearWaits{[] { Helpers::ClearWaits(); }};
}  // namespace

WaitForSeconds& Helpers::GetWait(float time) { return _waits.try_emplace(time, time).first->second; }

void Helpers::ClearWaits() { _waits.clear(); }
