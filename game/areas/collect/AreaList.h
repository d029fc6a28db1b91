#pragma once
// The list behind each area registry: the areas of one kind in registration order, and the
// rule that spreads drones over them by their AICount.

#include <vector>

#include "platform/Ref.h"

class Area;

class AreaList {
public:
    // Appends; the same area added twice is listed twice.
    void Add(Area& area);
    void Clear() { _areas.clear(); }
    void ResetAICounts();
    int Count() const { return static_cast<int>(_areas.size()); }

    // The first area with fewer drones than the one before it, else the first area; its
    // AICount goes up by one. Areas destroyed since they registered are dropped first. -1
    // (and no change) when no area is listed.
    int ChooseTargetIndex();
    Area* At(int index) const;

private:
    std::vector<Ref<Area>> _areas;
};
