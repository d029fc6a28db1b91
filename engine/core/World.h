#pragma once
// One running game: the scene graph, the routines, the clock, the random source and the
// engine services. Worlds are made one after another (tests make many in one process);
// exactly one is current at a time, and nothing of it survives its teardown.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/RandomSource.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneGraph.h"
#include "engine/core/WorldSystem.h"

namespace engine {

struct WorldOptions {
    std::uint64_t seed = 1;
};

class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* TryCurrent();

    SceneGraph& GetScene() { return *_scene; }
    RoutineScheduler& GetRoutines() { return *_routines; }
    Clock& GetClock() { return _clock; }
    RandomSource& GetRandom() { return _random; }

    template <class S, class... Args>
    S& AddSystem(Args&&... args) {
        auto system = std::make_unique<S>(std::forward<Args>(args)...);
        S& ref = *system;
        _systems.push_back(std::move(system));
        return ref;
    }
    template <class S>
    S* FindSystem() const {
        for (const auto& s : _systems)
            if (auto* t = dynamic_cast<S*>(s.get())) return t;
        return nullptr;
    }

    // One frame of `deltaTime` unscaled seconds, every phase in order.
    void Step(float deltaTime);
    // The application moments; the save store batches what they write.
    void Quit();
    void Pause(bool paused);

    // Builds scene `index` when Scene::LoadScene asks for it.
    void SetSceneBuilder(std::function<void(int index)> builder) { _sceneBuilder = std::move(builder); }
    void BuildScene(int index);

private:
    void RunPhysics();

    Clock _clock;
    RandomSource _random;
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<SceneGraph> _scene;
    std::vector<std::unique_ptr<WorldSystem>> _systems;
    std::function<void(int)> _sceneBuilder;
};

}  // namespace engine
