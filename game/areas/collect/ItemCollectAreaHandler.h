#pragma once
// The item collect areas of the running level, for item drones.

#include <cstdio>
#include <string>

#include "game/areas/collect/AreaHandler.h"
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
        int index = -1;
        T* chosen = TargetArea<T>(index);
        // On the stack: every item drone asks again whenever a collect area opens.
        char line[64];
        std::snprintf(line, sizeof line, "total item area count %d", AreaCount());
        Log::Info(line);
        std::snprintf(line, sizeof line, "item area index for drone %d", index);
        Log::Info(line);
        return chosen;
    }

private:
    friend AreaHandler;
    AreaList& Areas() { return _itemCollectAreas; }

    AreaList _itemCollectAreas;
};
