#pragma once
// What the drones of a level being played are doing, for telling a drone with no work from
// one that cannot walk: each drone is walking, or standing for one of the reasons its
// behaviour stands for (its collect area has nothing for a stack that is not full, its drop
// area takes nothing more), or standing for none of them.

#include <benchmark/benchmark.h>

namespace frame_bench {

class DroneWork {
public:
    // Looks at every drone once (a search of the scene: call it outside measured time).
    void Look();
    // Per look, on average: "drones_walking", "standing_no_items", "standing_drop_full",
    // "standing_other"; and "no_items_stack_fill", how full the stacks of the drones standing
    // for items are (0 to 1).
    void Report(benchmark::State& state) const;

private:
    double _looks = 0;
    double _walking = 0, _noItems = 0, _dropFull = 0, _other = 0;
    double _noItemsFill = 0;  // summed over the drones standing for items: how full their stacks are
};

}  // namespace frame_bench
