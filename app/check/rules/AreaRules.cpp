#include <algorithm>
#include <string>

#include "app/check/rules/ContentRules.h"
#include "game/areas/drop/BoxDropArea.h"
#include "game/framework/records/SBoxDropAreaSettings.h"
#include "game/machines/trucks/BoxTruck.h"

namespace {
// NeedsInterval draws from x up to y - 1, and x alone when the range is empty.
int LargestNeed(const SBoxDropAreaSettings& settings) {
    const Vec2Int needs = settings.NeedsInterval();
    return std::max(needs.x, needs.y - 1);
}

template <class T>
int SetEntries(const std::vector<Ref<T>>& list) {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const Ref<T>& entry) { return bool(entry); }));
}
}  // namespace

void CheckBoxDropAreas(CheckContext& check) {
    check.ForEachPlaced<BoxDropArea>([&](const BoxDropArea& area, const Placement& at) {
        const SBoxDropAreaSettings* settings = area.boxDropAreaSettings.Get();
        if (!settings)
            check.Report(at, "boxDropAreaSettings is null; the bay draws its trucks' needs from it");
        const BoxTruck* truck = area.boxTruck.Get();
        if (!truck)
            check.Report(at, "boxTruck is null; the bay loads that truck and pays out when it is full");
        if (!settings) return;

        const int need = LargestNeed(*settings);
        const int notes = need * settings->MoneyFactor();
        const int positions = SetEntries(area.moneyPositions);
        if (positions < notes)
            check.Report(at, "moneyPositions holds " + std::to_string(positions) +
                                 " node(s), but a truck wanting " + std::to_string(need) + " boxes pays " +
                                 std::to_string(notes) + " notes (MoneyFactor " +
                                 std::to_string(settings->MoneyFactor()) +
                                 "); notes beyond the list would share its nodes");
        if (!truck) return;
        const int places = SetEntries(truck->boxPositions);
        if (places < need)
            check.Report(at, "its truck \"" + truck->Node().Name() + "\" has " + std::to_string(places) +
                                 " boxPositions, but it may want " + std::to_string(need) +
                                 " boxes; every box needs a place of its own on the truck");
    });
}
