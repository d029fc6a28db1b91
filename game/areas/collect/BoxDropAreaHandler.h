#pragma once
// The box drop areas of the running level, for box drones. Box drop areas live in
// areas/drop/; this registry knows them by name only.

#include "game/areas/collect/AreaHandler.h"

class BoxDropArea;

class BoxDropAreaHandler final : public AreaHandler<BoxDropAreaHandler, BoxDropArea> {
public:
    template <class T = BoxDropArea>
    void AddBoxDropArea(T& newBoxDropArea) {
        AddArea(newBoxDropArea);
    }

    template <class T = BoxDropArea>
    T* GetTargetBoxDropArea() {
        int index = -1;
        return TargetArea<T>(index);
    }

private:
    friend AreaHandler;
    AreaList& Areas() { return _boxDropAreas; }

    AreaList _boxDropAreas;
};
