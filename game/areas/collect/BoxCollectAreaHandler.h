/*
 * Gives the shared registry base a typed way in for one kind of area; listing and choosing happen
 * in the base.
 */
#pragma once
// The box collect areas of the running level, for box drones.

#include "game/areas/collect/AreaHandler.h"

class BoxCollectArea;

class BoxCollectAreaHandler final : public AreaHandler<BoxCollectAreaHandler, BoxCollectArea> {
public:
    template <class T = BoxCollectArea>
    void AddBoxCollectArea(T& newBoxCollectArea) {
        AddArea(newBoxCollectArea);
    }

    template <class T = BoxCollectArea>
    T* GetTargetBoxCollectArea() {
        int index = -1;
        return TargetArea<T>(index);
    }

private:
    // Lets the base reach the private Areas() below, through which it finds this list.
    friend AreaHandler;
    AreaList& Areas() { return _boxCollectAreas; }

    AreaList _boxCollectAreas;
};
