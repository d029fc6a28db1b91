// The physics step of a busy level: 1,000 trigger volumes (areas, zones, notes) scattered
// over a 100 m yard and 20 solid bodies moving through them, each step entering and leaving
// some. One iteration is one physics step; heap allocations are reported per step. The time
// is the step's alone: moving the bodies between steps (the tweens' and agents' work) is
// left out with manual timing, which costs two clock reads against a step of microseconds.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "platform/CharacterMotor.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"

namespace {

constexpr int kTriggers = 1000;
constexpr int kMovers = 20;
constexpr float kStep = 0.02f;

class EntryCounter : public Component {
public:
    void TriggerEntered(Collider&) override { ++entries; }
    void TriggerExited(Collider&) override { ++exits; }
    int entries = 0, exits = 0;
};

// One step, timed on its own.
void TimedStep(benchmark::State& state, engine::PhysicsSystem& physics) {
    const auto begin = std::chrono::steady_clock::now();
    physics.PhysicsStep(kStep);
    benchmark::ClobberMemory();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
}

struct Yard {
    explicit Yard(std::mt19937& random) {
        std::uniform_real_distribution<float> where(-50, 50), size(0.5f, 3.0f);
        for (int i = 0; i < kTriggers; ++i) {
            SceneNode& n = Scene::CreateNode("trigger");
            n.SetPosition({where(random), 0, where(random)});
            if (i % 4 == 0) {
                auto& sphere = n.AddComponent<SphereCollider>();
                sphere.radius = size(random) * 0.5f;
                sphere.isTrigger = true;
            } else {
                auto& box = n.AddComponent<BoxCollider>();
                box.size = {size(random), 1, size(random)};
                box.isTrigger = true;
            }
            counters.push_back(&n.AddComponent<EntryCounter>());
        }
        for (int i = 0; i < kMovers; ++i) {
            SceneNode& n = Scene::CreateNode("mover");
            n.SetPosition({where(random), 0, where(random)});
            n.AddComponent<CapsuleCollider>().center = {0, 1, 0};
            movers.push_back(&n);
        }
    }
    int Entries() const {
        int sum = 0;
        for (const EntryCounter* c : counters) sum += c->entries;
        return sum;
    }
    std::vector<EntryCounter*> counters;
    std::vector<SceneNode*> movers;
};

// The bodies are moved by code between steps (as tweens and agents move nodes). The argument
// is how many of the triggers move too (notes in flight), which rebuilds the grid every step.
void BM_PhysicsStepMovedBodies(benchmark::State& state) {
    std::mt19937 random(3);
    engine::World world;
    auto& physics = world.AddSystem<engine::PhysicsSystem>();
    Yard yard(random);
    const auto movingTriggers = static_cast<std::size_t>(state.range(0));
    float t = 0;
    auto move = [&] {
        t += kStep;
        for (std::size_t i = 0; i < yard.movers.size(); ++i) {
            float phase = static_cast<float>(i);
            yard.movers[i]->SetPosition(
                {40 * std::sin(0.3f * t + phase), 0, 40 * std::cos(0.2f * t + 2 * phase)});
        }
        for (std::size_t i = 0; i < movingTriggers; ++i) {
            SceneNode& n = yard.counters[i]->Node();
            n.SetPosition(n.Position() + Vec3{std::sin(t + static_cast<float>(i)) * 0.05f, 0, 0});
        }
    };
    for (int i = 0; i < 500; ++i) {  // settle: the arrays reach their size
        move();
        physics.PhysicsStep(kStep);
    }
    int entriesBefore = yard.Entries();
    std::size_t before = HeapAllocationCount();
    for (auto _ : state) {
        move();
        TimedStep(state, physics);
    }
    ReportAllocations(state, before);
    state.counters["entries/step"] =
        benchmark::Counter(yard.Entries() - entriesBefore, benchmark::Counter::kAvgIterations);
    state.counters["pairs"] = static_cast<double>(physics.OverlapCount());
}
BENCHMARK(BM_PhysicsStepMovedBodies)
    ->ArgName("movingTriggers")
    ->Arg(0)
    ->Arg(50)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The bodies are character motors walking on a floor among 50 walls.
void BM_PhysicsStepMotors(benchmark::State& state) {
    std::mt19937 random(3);
    engine::World world;
    auto& physics = world.AddSystem<engine::PhysicsSystem>();
    auto& floor = Scene::CreateNode("floor").AddComponent<BoxCollider>();
    floor.Node().SetPosition({0, -0.5f, 0});
    floor.size = {100, 1, 100};
    floor.walkable = true;
    std::uniform_real_distribution<float> where(-50, 50), turn(0, 360);
    for (int i = 0; i < 50; ++i) {
        SceneNode& n = Scene::CreateNode("wall");
        n.SetPositionAndRotation({where(random), 1, where(random)},
                                 Quat::AngleAxis(turn(random), Vec3::Up()));
        n.AddComponent<BoxCollider>().size = {0.3f, 2, 6};
    }
    Yard yard(random);
    std::vector<CharacterMotor*> motors;
    for (SceneNode* n : yard.movers) motors.push_back(&n->AddComponent<CharacterMotor>());
    float t = 0;
    auto steer = [&] {
        t += kStep;
        for (std::size_t i = 0; i < motors.size(); ++i) {
            float a = 0.5f * t + static_cast<float>(i);
            Vec3 d{std::sin(a), 0, std::cos(a)};
            motors[i]->SetInputs(d, d);
        }
    };
    for (int i = 0; i < 500; ++i) {
        steer();
        physics.PhysicsStep(kStep);
    }
    int entriesBefore = yard.Entries();
    std::size_t before = HeapAllocationCount();
    for (auto _ : state) {
        steer();
        TimedStep(state, physics);
    }
    ReportAllocations(state, before);
    state.counters["entries/step"] =
        benchmark::Counter(yard.Entries() - entriesBefore, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsStepMotors)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
