/*
 * Runs a world from construction to teardown and drives its frames. Step advances the clock, then
 * passes control between the services, the scene graph and the routines in a fixed order, with
 * physics run in fixed steps from accumulated time. Scene loads wait until the frame's late phase
 * and destroy queue are done.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Assert.h"
#include "engine/core/TeardownHooks.h"
#include "platform/Log.h"

namespace engine {
// The counter is shared by the whole process, so a service type has the same slot in every world.
std::size_t service_slot::Next() {
    static std::size_t next = 0;
    return next++;
}

World::World(WorldOptions options)
    : _random(options.seed),
      _routines(std::make_unique<RoutineScheduler>(_clock)),
      _scene(std::make_unique<SceneGraph>(*_routines, _systems)) {
    PY_ASSERT(_current == nullptr, "only one world exists at a time");
    _current = this;
}

World::~World() {
    // Nodes go first, while services, routines and the current world are still there for their
    // hooks to use.
    _scene->DestroyAll();
    // Newest first: later services may use earlier ones. A service is out of its slot before
    // it goes, so nothing finds it half destroyed.
    while (!_systems.empty()) {
        std::replace(_slots.begin(), _slots.end(), _systems.back().get(), static_cast<WorldSystem*>(nullptr));
        _systems.pop_back();
    }
    // The graph holds a reference to the scheduler, so it must go before it.
    _scene.reset();
    _routines.reset();
    detail::TeardownHooks::RunAll();
    _current = nullptr;
}

void World::RunPhysics() {
    _clock.physicsAccumulator += _clock.deltaTime;
    int steps = 0;
    // Leftover time carries over: with a step of 0.02 s, a 0.05 s frame runs two steps and keeps
    // 0.01 s. The 1e-9 keeps rounding from delaying a step that is due.
    while (_clock.physicsAccumulator + 1e-9 >= Clock::kFixedDeltaTime && steps < kMaxPhysicsStepsPerFrame) {
        _clock.physicsAccumulator -= Clock::kFixedDeltaTime;
        ++steps;
        _clock.inPhysicsStep = true;
        for (const auto& s : _systems) s->PhysicsStep(Clock::kFixedDeltaTime);
        _routines->ResumePhysicsWaiters();
        _clock.inPhysicsStep = false;
    }
    // A step still due here means the loop stopped at its cap.
    if (_clock.physicsAccumulator + 1e-9 >= Clock::kFixedDeltaTime) DropPhysicsBacklog();
    _scene->RunPendingStarts();  // for anything instantiated by the physics step
}

void World::DropPhysicsBacklog() {
    if (_framesDroppingPhysics == 0) {
        char line[192];
        std::snprintf(
            line, sizeof line,
            "Physics fell behind: %.3f s of game time dropped in frame %llu (more than %d steps were due); later drops are only counted",
            _clock.physicsAccumulator, static_cast<unsigned long long>(_clock.frame),
            kMaxPhysicsStepsPerFrame);
        Log::Info(line);
    }
    _droppedPhysicsSeconds += _clock.physicsAccumulator;
    ++_framesDroppingPhysics;
    _clock.physicsAccumulator = 0;
}

void World::Step(float deltaTime) {
    // A negative frame time counts as zero.
    _clock.Advance(std::max(0.0f, deltaTime));  // 1
    _routines->BeginFrame();
    _scene->RunPendingStarts();                 // 2
    RunPhysics();                               // 3
    for (const auto& s : _systems) s->Input();  // 4
    _scene->RunEachFrame();                     // 5
    for (const auto& s : _systems) s->AfterEachFrame(_clock.deltaTime);
    _routines->ResumeFrameWaiters();                                      // 6
    for (const auto& s : _systems) s->BeforeLateFrame(_clock.deltaTime);  // 7
    _scene->RunLateFrame();                                               // 8
    _scene->RunDestroyQueue();                                            // 9
    // A negative index means no load was requested.
    if (int index = _scene->TakePendingSceneLoad(); index >= 0) BuildScene(index);
    for (const auto& s : _systems) s->Render();  // 10
    _routines->ResumeEndOfFrameWaiters();        // 11
    // A second pass, so objects queued for destruction since the first one do not last into the
    // next frame.
    _scene->RunDestroyQueue();
}

// Survivors stay; with no builder set, the other roots are still destroyed.
void World::BuildScene(int index) {
    _scene->DestroyForSceneLoad();
    if (_sceneBuilder) _sceneBuilder(index);
}

void World::Quit() {
    // Every service is told before the first hook runs and again after the last, so it can treat
    // the writes between as one batch.
    for (const auto& s : _systems) s->BeginDispatch();
    _scene->DispatchQuitting();
    for (const auto& s : _systems) s->EndDispatch();
}

void World::Pause(bool paused) {
    for (const auto& s : _systems) s->BeginDispatch();
    _scene->DispatchPaused(paused);
    for (const auto& s : _systems) s->EndDispatch();
}

}  // namespace engine
