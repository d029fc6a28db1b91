/*
 * Restocks the area's slots by truck and keeps each item's first child hidden while it rests
 * there. Started registers the area before it raises the unlock signal. OnCollectAreaUpdate is one
 * long routine that spans a whole truck visit; a busy flag turns further starts away, and the
 * routine starts itself again at the end until the stock reaches the truck's load.
 */
#include "game/areas/collect/ItemCollectArea.h"

#include "game/areas/collect/AreaRegistries.h"
#include "game/areas/collect/ItemCollectAreaHandler.h"
#include "game/framework/EventBus.h"
#include "game/framework/Helpers.h"
#include "game/framework/records/SItemCollectAreaSettings.h"
#include "game/framework/records/SItemListSettings.h"
#include "game/machines/trucks/ItemTruck.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"

namespace {
void SetFirstChildActive(SceneNode& item, bool active) {
    if (item.ChildCount() > 0) item.Child(0).SetActive(active);
}
}  // namespace

void ItemCollectArea::Fields(FieldVisitor& visitor) {
    CollectArea::Fields(visitor);
    visitor.Field("itemTruck", itemTruck);
    visitor.Field("itemListSettings", itemListSettings);
    visitor.Field("itemCollectAreaSettings", itemCollectAreaSettings);
}

void ItemCollectArea::Started() {
    ItemCollectAreaHandler::Instance().AddItemCollectArea(*this);
    Log::Info("area added");
    if (!itemTruck || !itemCollectAreaSettings)
        Log::Error("ItemCollectArea " + Node().Name() +
                   ": itemTruck or itemCollectAreaSettings is not set; no truck will restock it");
    CollectArea::Started();
    AreaRegistries::ResetAICounts();
    EventBus::OnItemCollectAreaUnlock.Raise();
}

void ItemCollectArea::PrepareForCarrying(SceneNode& object) {
    SetFirstChildActive(object, true);
}

Routine ItemCollectArea::OnCollectAreaUpdate() {
    if (_isTruckBusy) co_return;
    // Each wait below may outlast the truck, so this reference is tested again after every one.
    const Ref<ItemTruck> truck = itemTruck;
    const SItemCollectAreaSettings* settings = itemCollectAreaSettings.Get();
    if (!truck || !settings) co_return;
    // The truck's load is read afresh at every use: a truck upgrade raises it mid-visit.
    if (FullAreaCount() >= truck->MaxItemCount()) co_return;

    _isTruckBusy = true;
    truck->ResetTruck();
    co_await Helpers::GetWait(settings->ItemTruckWaitDuration());
    if (!truck) co_return;
    co_await truck->GoToAreaRoutine();
    if (!truck) co_return;

    const SItemListSettings* list = itemListSettings.Get();
    if (!list || list->Items().empty())
        Log::Error("ItemCollectArea " + Node().Name() +
                   ": itemListSettings holds no item; the truck unloads nothing");
    // The count is taken once, so pick-ups during unloading do not lengthen the visit: with 3
    // items here and a load of 8, i runs from 3 to 7 and five turns follow. An entry without a
    // template still uses up its turn and its interval.
    for (int i = FullAreaCount(); list && !list->Items().empty() && i < truck->MaxItemCount(); ++i) {
        const auto& items = list->Items();
        const int k = Random::Range(0, static_cast<int>(items.size()));
        if (const Template* blueprint = items[static_cast<std::size_t>(k)].Get()) {
            SceneNode& item = Scene::Instantiate(*blueprint, truck->GetItemPoint(), Quat::Identity());
            // Hidden before the hand-over, because AddCollectObjectEase destroys the item when
            // every slot is full.
            SetFirstChildActive(item, false);
            AddCollectObjectEase(item);
            ++_unloadedItemCount;
        }
        co_await Helpers::GetWait(settings->ItemAddInterval());
        if (!truck) co_return;
    }

    co_await truck->WaitAtAreaRoutine();
    if (!truck) co_return;
    truck->OnTruckActionComplete.Raise();
    co_await truck->LeaveAreaRoutine();
    // Cleared before the restart, or the new routine would return at its first line.
    _isTruckBusy = false;
    StartRoutine(OnCollectAreaUpdate());
}
