#pragma once
// One running game: the scene graph, the routines, the clock, the random source and the
// engine services. Worlds are made one after another (tests make many in one process);
// exactly one is current at a time, and nothing of it survives its teardown.
//
// The services live in typed slots, one per service type:
//
//   auto& physics = world.AddSystem<engine::PhysicsSystem>();
//   world.Service<engine::PhysicsSystem>();          // asserts that the world has one
//   engine::TryCurrentService<engine::TweenSystem>(); // the running world's, or nullptr

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Clock.h"
#include "engine/core/RandomSource.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneGraph.h"
#include "engine/core/WorldSystem.h"
#include "platform/TypeName.h"

namespace engine {

struct WorldOptions {
    std::uint64_t seed = 1;
};

namespace service_slot {
std::size_t Next();
// The slot of service type S in every world, handed out at first use.
template <class S>
std::size_t Of() {
    static const std::size_t slot = Next();
    return slot;
}
}  // namespace service_slot

class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // A frame steps physics at most this often; a longer frame (a debugger pause, a stall)
    // drops the rest of its physics time instead of catching up, and the world counts it.
    static constexpr int kMaxPhysicsStepsPerFrame = 64;

    // Inline: every wait and resume of a routine goes through here.
    static World& Current() {
        PY_ASSERT(_current != nullptr, "the game called the platform with no world running");
        return *_current;
    }
    static World* TryCurrent() { return _current; }

    SceneGraph& GetScene() { return *_scene; }
    RoutineScheduler& GetRoutines() { return *_routines; }
    Clock& GetClock() { return _clock; }
    RandomSource& GetRandom() { return _random; }

    // Adds a service; its hooks run after those of the services added before it.
    template <class S, class... Args>
    S& AddSystem(Args&&... args) {
        static_assert(std::is_base_of_v<WorldSystem, S>, "a service is a WorldSystem");
        PY_ASSERT(TryService<S>() == nullptr,
                  ("a world has one " + TypeNameOf<S>() + "; it was added twice").c_str());
        auto system = std::make_unique<S>(std::forward<Args>(args)...);
        S& ref = *system;
        const std::size_t slot = service_slot::Of<S>();
        if (_slots.size() <= slot) _slots.resize(slot + 1, nullptr);
        _slots[slot] = &ref;
        _systems.push_back(std::move(system));
        return ref;
    }
    template <class S>
    S* TryService() const {
        const std::size_t slot = service_slot::Of<S>();
        return slot < _slots.size() ? static_cast<S*>(_slots[slot]) : nullptr;
    }
    template <class S>
    S& Service() const {
        S* service = TryService<S>();
        PY_ASSERT(service != nullptr, ("the world was made without a " + TypeNameOf<S>() +
                                       " (World::AddSystem<" + TypeNameOf<S>() + ">())")
                                          .c_str());
        return *service;
    }

    // One frame of `deltaTime` unscaled seconds, every phase in order.
    void Step(float deltaTime);
    // The application moments; the save store batches what they write.
    void Quit();
    void Pause(bool paused);

    // Scaled seconds of physics time dropped at the step cap since the world began, and in
    // how many frames.
    double DroppedPhysicsSeconds() const { return _droppedPhysicsSeconds; }
    std::uint64_t FramesDroppingPhysics() const { return _framesDroppingPhysics; }

    // Builds scene `index` when Scene::LoadScene asks for it.
    void SetSceneBuilder(std::function<void(int index)> builder) { _sceneBuilder = std::move(builder); }
    void BuildScene(int index);

private:
    // The world that is running: the one way in for the platform calls the engine serves.
    static constinit inline World* _current = nullptr;

    void RunPhysics();
    void DropPhysicsBacklog();

    Clock _clock;
    RandomSource _random;
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<SceneGraph> _scene;
    std::vector<std::unique_ptr<WorldSystem>> _systems;
    std::vector<WorldSystem*> _slots;  // by service_slot::Of<S>()
    std::function<void(int)> _sceneBuilder;
    double _droppedPhysicsSeconds = 0;
    std::uint64_t _framesDroppingPhysics = 0;
};

// The running world's service, for the platform calls the engine serves.
template <class S>
S& CurrentService() {
    return World::Current().Service<S>();
}
// nullptr when no world runs or it has no such service.
template <class S>
S* TryCurrentService() {
    const World* world = World::TryCurrent();
    return world ? world->TryService<S>() : nullptr;
}

}  // namespace engine
