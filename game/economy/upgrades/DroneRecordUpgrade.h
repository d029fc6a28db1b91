#pragma once
// What the drone speed and drone stack upgrades share: the chosen kinds' live records are
// changed, then every drone hears of it through EventBus::OnAIUpgrade, even when no kind was
// chosen. A live record that is absent (between a win and the next level reset) is skipped.

#include <string>

#include "game/framework/EventBus.h"
#include "platform/Log.h"

template <class Record, class Change>
void ApplyDroneRecordUpgrade(const std::string& upgradeName, bool upgradeBoxDrone, bool upgradeItemDrone,
                             Record* boxDroneRecord, Record* itemDroneRecord, Change change) {
    auto changeOne = [&](bool chosen, Record* record, const char* kind) {
        if (!chosen) return;
        if (record) {
            change(*record);
        } else {
            Log::Error(upgradeName + ": the " + kind + " drones have no live record; that part is skipped");
        }
    };
    changeOne(upgradeBoxDrone, boxDroneRecord, "box");
    changeOne(upgradeItemDrone, itemDroneRecord, "item");
    EventBus::OnAIUpgrade.Raise();
}
