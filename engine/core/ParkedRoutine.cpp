/*
 * Forwards parking to the scheduler whose routine is running, but unparking to the current world's
 * scheduler.
 */
#include "engine/core/ParkedRoutine.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace engine {

ParkedRoutine ParkedRoutine::Park(std::coroutine_handle<> leaf) {
    return RoutineScheduler::Park(leaf);
}

void ParkedRoutine::Unpark() const {
    World::Current().GetRoutines().Unpark(*this);
}

}  // namespace engine
