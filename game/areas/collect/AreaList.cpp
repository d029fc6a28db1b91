#include "game/areas/collect/AreaList.h"

#include <algorithm>

#include "game/areas/collect/Area.h"

void AreaList::Add(Area& area) {
    _areas.emplace_back(&area);
}

Area* AreaList::At(int index) const {
    return _areas[static_cast<std::size_t>(index)].Get();
}

void AreaList::ResetAICounts() {
    for (const Ref<Area>& area : _areas)
        if (area) area->ResetAICount();
}

int AreaList::ChooseTargetIndex() {
    std::erase_if(_areas, [](const Ref<Area>& area) { return !area; });
    if (_areas.empty()) return -1;
    // Counts only ever rise through this rule after a reset, so along the list they read as a
    // run of k + 1 followed by a run of k: the first drop marks the first area of the lower run.
    int chosen = 0;
    for (std::size_t i = 0; i + 1 < _areas.size(); ++i) {
        if (_areas[i]->AICount() > _areas[i + 1]->AICount()) {
            chosen = static_cast<int>(i + 1);
            break;
        }
    }
    _areas[static_cast<std::size_t>(chosen)]->IncreaseAICount();
    return chosen;
}
