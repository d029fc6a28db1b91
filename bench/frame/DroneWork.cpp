/*
 * Samples what the drones are doing and reports it as benchmark counters. Each look puts every
 * mover found into one of four tallies, which add up over the looks; the report divides them by
 * the number of looks and adds nothing if there were none.
 */
#include "bench/frame/DroneWork.h"

#include "game/areas/collect/CollectArea.h"
#include "game/areas/drop/DropArea.h"
#include "game/drones/behaviour/AIMover.h"
#include "game/drones/fleet/AIStackOrderer.h"
#include "game/framework/records/SAIStackSettings.h"
#include "platform/Navigation.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"

namespace frame_bench {
namespace {

// Slower than this (m/s) a drone counts as standing.
constexpr float kStanding = 0.1f;

}  // namespace

void DroneWork::Look() {
    ++_looks;
    for (AIMover* mover : Scene::FindAll<AIMover>()) {
        const NavigationAgent* agent = mover->Node().GetComponent<NavigationAgent>();
        AIStackOrderer* stack = mover->Node().GetComponent<AIStackOrderer>();
        // A drone without an agent counts as standing.
        if (agent && agent->Velocity().Magnitude() >= kStanding) {
            ++_walking;
            continue;
        }
        const SAIStackSettings* settings = stack ? stack->GetAIStackSettings() : nullptr;
        const CollectArea* collect = mover->GetCollectArea();
        const DropArea* drop = mover->GetDropArea();
        // Non-null settings imply a stack, and a count from 0 up that is below the limit keeps the
        // divisor above zero; 3 of 10 adds 0.3.
        if (settings && collect && stack->StackCount() < settings->StackLimit() &&
            collect->GetObjectCount() == 0) {
            ++_noItems;
            _noItemsFill += static_cast<double>(stack->StackCount()) / settings->StackLimit();
        } else if (stack && drop && stack->StackCount() > 0 && !drop->CanDrop())
            ++_dropFull;
        else
            ++_other;
    }
}

void DroneWork::Report(benchmark::State& state) const {
    if (_looks == 0) return;
    state.counters["drones_walking"] = _walking / _looks;
    state.counters["standing_no_items"] = _noItems / _looks;
    // Averaged per sighting, not per look: fills of 0.3 and 0.5 give 0.4.
    if (_noItems > 0) state.counters["no_items_stack_fill"] = _noItemsFill / _noItems;
    state.counters["standing_drop_full"] = _dropFull / _looks;
    state.counters["standing_other"] = _other / _looks;
}

}  // namespace frame_bench
