/*
 * Adding an area and picking a target both run in the shared base, which works on the list held
 * here; both calls also log the current area count.
 */
#pragma once
// The item collect areas of the running level, for item drones.

#include <string>

#include "areas/AreaHandler.h"
#include "platform/Log.h"

class ItemCollectArea;

class ItemCollectAreaHandler final : public AreaHandler<ItemCollectAreaHandler, ItemCollectArea> {
public:
    template <class T = ItemCollectArea>
    void AddItemCollectArea(T& newItemCollectArea) {
        AddArea(newItemCollectArea);
        Log::Info(std::to_string(AreaCount()));
    }

    template <class T = ItemCollectArea>
    T* GetTargetItemCollectArea() {
        // Logged as -1 if TargetArea sets no index.
        int index = -1;
        T* chosen = TargetArea<T>(index);
        Log::Info("total item area count " + std::to_string(AreaCount()));
        Log::Info("item area index for drone " + std::to_string(index));
        return chosen;
    }

private:
    // Lets the base call the private Areas().
    friend AreaHandler;
    AreaList& Areas() { return _itemCollectAreas; }

    AreaList _itemCollectAreas;
};
