#pragma once
// The collect area an item truck serves. Whenever it holds fewer items than the truck's load
// it runs one truck cycle: the truck sets off, drives in, unloads random items one per
// interval into the lowest empty slots, stands, and drives back.

#include "game/areas/collect/CollectArea.h"

class ItemTruck;
class SItemListSettings;
class SItemCollectAreaSettings;

class ItemCollectArea final : public CollectArea {
public:
    Ref<ItemTruck> itemTruck;
    AssetRef<SItemListSettings> itemListSettings;
    AssetRef<SItemCollectAreaSettings> itemCollectAreaSettings;

    // Whether a truck cycle is running.
    bool IsTruckBusy() const { return _isTruckBusy; }
    // Items the trucks have unloaded here since the area started, also those that found no
    // empty slot; what a run reports about its trucks.
    int UnloadedItemCount() const { return _unloadedItemCount; }

    void Fields(FieldVisitor& visitor) override;
    void Started() override;

protected:
    // The truck cycle; any number may be started, only one runs a truck at a time.
    Routine OnCollectAreaUpdate() override;
    // A carried item shows its first child, which stays hidden while it rests in an area.
    void PrepareForCarrying(SceneNode& object) override;

private:
    bool _isTruckBusy = false;
    int _unloadedItemCount = 0;
};
