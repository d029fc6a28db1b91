/*
 * Checks that the collect and drop areas have the references they work with, and that a box drop
 * area has room for its largest order. The wiring rules pair each field name with the reason it is
 * needed. The box drop rule goes further: it works out the largest need from the settings, then
 * compares it with the places on the truck and with the notes paid out.
 */
#include <algorithm>
#include <string>

#include "app/check/rules/ContentRules.h"
#include "app/check/rules/Wiring.h"
#include "game/areas/collect/BoxCollectArea.h"
#include "game/areas/collect/ItemCollectArea.h"
#include "game/areas/drop/BoxDropArea.h"
#include "game/areas/drop/ItemDropArea.h"
#include "game/framework/records/SBoxDropAreaSettings.h"
#include "game/machines/trucks/BoxTruck.h"

namespace {
// NeedsInterval draws from x up to y - 1, and x alone when the range is empty.
int LargestNeed(const SBoxDropAreaSettings& settings) {
    const Vec2Int needs = settings.NeedsInterval();
    // An interval of (2, 5) gives max(2, 4) = 4, and (3, 3) gives max(3, 2) = 3.
    return std::max(needs.x, needs.y - 1);
}

template <class T>
int SetEntries(const std::vector<Ref<T>>& list) {
    // Entries left unset do not count, so a long list with gaps can still be too short.
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const Ref<T>& entry) { return bool(entry); }));
}
}  // namespace

void CheckBoxDropAreas(CheckContext& check) {
    check.ForEachPlaced<BoxDropArea>([&](const BoxDropArea& area, const Placement& at) {
        CheckWires(check, area, at,
                   {{"boxDropAreaSettings", "the bay draws its trucks' needs from it"},
                    {"boxTruck", "the bay loads that truck and pays out when it is full"}});
        const SBoxDropAreaSettings* settings = area.boxDropAreaSettings.Get();
        const BoxTruck* truck = area.boxTruck.Get();
        // Without settings there is no need to compare with.
        if (!settings) return;

        const int need = LargestNeed(*settings);
        // A need of 4 with a MoneyFactor of 2 pays 8 notes, so 8 set positions are wanted.
        const int notes = need * settings->MoneyFactor();
        const int positions = SetEntries(area.moneyPositions);
        if (positions < notes)
            check.Report(at, "moneyPositions holds " + std::to_string(positions) +
                                 " node(s), but a truck wanting " + std::to_string(need) + " boxes pays " +
                                 std::to_string(notes) + " notes (MoneyFactor " +
                                 std::to_string(settings->MoneyFactor()) +
                                 "); notes beyond the list would share its nodes");
        // The money positions are judged before this, as they do not depend on the truck.
        if (!truck) return;
        const int places = SetEntries(truck->boxPositions);
        if (places < need)
            check.Report(at, "its truck \"" + truck->Node().Name() + "\" has " + std::to_string(places) +
                                 " boxPositions, but it may want " + std::to_string(need) +
                                 " boxes; every box needs a place of its own on the truck");
    });
}

void CheckAreaWiring(CheckContext& check) {
    // Shared by both kinds of collect area, whose slots are the same field.
    constexpr const char* kSlots = "they are the area's slots, one object each, so it could hold nothing";
    CheckWiresOf<ItemCollectArea>(
        check, {{"itemTruck", "the area's items come only with that truck"},
                {"itemListSettings", "its truck unloads items drawn from that list"},
                {"itemCollectAreaSettings", "the area times its truck's visits and unloading by it"},
                {"collectObjectPositions", kSlots}});
    CheckWiresOf<BoxCollectArea>(
        check,
        {{"boxCollectAreaSettings",
          "the boxes a machine left waiting are made again from its BoxTemplate when the level starts"},
         {"collectObjectPositions", kSlots}});
    CheckWiresOf<ItemDropArea>(
        check,
        {{"packageMachine", "the dropped items go into that machine, and without it nothing is packed"},
         {"itemDropAreaSettings", "the area feeds its machine at the pace it sets"},
         {"itemPositions", "they are where dropped items wait for the machine, one each"}});
}
