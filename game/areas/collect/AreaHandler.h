#pragma once
// What the four area registries share: a scene singleton listing the running level's areas
// of one kind. The level manager empties it at every level change, areas add themselves when
// they start, and drones ask it for a target. Each registry holds its own list and hands it
// over through Areas(). `Element` is named here only as the kind each registry hands out: the
// list itself knows areas by their Area base, so a registry of drop areas needs no drop area
// code until a caller that has it converts.

#include <concepts>

#include "game/areas/collect/AreaList.h"
#include "game/framework/SceneSingleton.h"

template <class Self, class Element>
class AreaHandler : public SceneSingleton<Self> {
public:
    void ClearAreas() { Areas().Clear(); }
    void ResetAICounts() { Areas().ResetAICounts(); }
    int AreaCount() { return Areas().Count(); }

protected:
    template <class T>
    requires std::same_as<T, Element>
    void AddArea(T& area) { Areas().Add(area); }

    // None when nothing is registered: the drone holds and asks again.
    template <class T>
    requires std::same_as<T, Element> T* TargetArea(int& index) {
        index = Areas().ChooseTargetIndex();
        return index < 0 ? nullptr : static_cast<T*>(Areas().At(index));
    }

    // The base demands it; the registries keep their lists through a win, since the next
    // level change empties them anyway.
    void OnLevelWin() override {}

private:
    AreaList& Areas() { return static_cast<Self&>(*this).Areas(); }
};
