// The part of the drone stack that works with the drone's areas: filling the stack at the
// collect area and emptying it at the drop area.

#include "game/areas/collect/CollectArea.h"
#include "game/areas/drop/DropArea.h"
#include "game/drones/fleet/AIStackOrderer.h"
#include "game/framework/Helpers.h"

namespace {
// Without a live record (from a win to the next level reset) the stack holds still and looks
// again this much later.
constexpr float kRecordAbsentWait = 0.25f;
}  // namespace

void AIStackOrderer::SetCollectArea(CollectArea* collectArea) {
    _collectArea = collectArea;
}

void AIStackOrderer::SetDropArea(DropArea* dropArea) {
    _dropArea = dropArea;
}

Routine AIStackOrderer::GetStacksRoutine() {
    for (;;) {
        const SAIStackSettings* settings = GetAIStackSettings();
        if (!settings) {
            co_await Helpers::GetWait(kRecordAbsentWait);
            continue;
        }
        if (StackCount() >= settings->StackLimit()) co_return;
        CollectArea* area = _collectArea.Get();
        if (area && area->HasObject()) {
            area->CollectStackToAIRoutine(*this);
            co_await Helpers::GetWait(settings->StackCollectInterval());
        } else {
            co_await NextFrame{};
        }
    }
}

Routine AIStackOrderer::DropStacksRoutine() {
    // A drop the area accepts but then takes nothing still counts: what stays on the stack
    // travels round once more.
    int remaining = StackCount();
    while (remaining > 0) {
        const SAIStackSettings* settings = GetAIStackSettings();
        if (!settings) {
            co_await Helpers::GetWait(kRecordAbsentWait);
            continue;
        }
        DropArea* area = _dropArea.Get();
        if (area && area->CanDrop()) {
            StartRoutine(area->DropAIStack(*this));
            --remaining;
            co_await Helpers::GetWait(settings->StackDropInterval());
        } else {
            co_await NextFrame{};
        }
    }
}
