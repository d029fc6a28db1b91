#pragma once
// The item drop areas of the running level, for item drones. Item drop areas live in
// areas/drop/; this registry knows them by name only.

#include "game/areas/collect/AreaHandler.h"

class ItemDropArea;

class ItemDropAreaHandler final : public AreaHandler<ItemDropAreaHandler, ItemDropArea> {
public:
    template <class T = ItemDropArea>
    void AddItemDropArea(T& newItemDropArea) {
        AddArea(newItemDropArea);
    }

    template <class T = ItemDropArea>
    T* GetTargetItemDropArea() {
        int index = -1;
        return TargetArea<T>(index);
    }

private:
    friend AreaHandler;
    AreaList& Areas() { return _itemDropAreas; }

    AreaList _itemDropAreas;
};
