// The library's crowd alone on the same grid as CrowdBench.cpp, with the same agents and the
// same walks: the update, an arrival check and a new target for who has arrived. What
// BM_CrowdStep costs beyond this is the navigation system's own.

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/navigation/CrowdScene.h"
#include "bench/support/AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/navigation/NavigationSystem.h"
#include "platform/Navigation.h"

namespace {

using namespace crowd_scene;

// The navigation system's tuning of the library, repeated here on purpose: the raw figure
// must not move when ours is retuned.
constexpr int kCapacity = 128;
constexpr float kRadius = 0.4f;
constexpr float kHeight = 2.0f;
// Distance in metres on the floor plane at which an agent counts as arrived. Step compares
// squares, so the limit there is 0.01.
constexpr float kArrival = 0.1f;
// Half sizes of the box searched around a point for a polygon: 2.4 m sideways and 2 m up and down.
constexpr float kSearch[3] = {kRadius + 2.0f, kHeight, kRadius + 2.0f};

// The braces zero every field not set here, which leaves the agents on avoidance slot 0 and query
// filter 0, the ones RawCrowd tunes and searches with. Without avoidance the tiny query range
// leaves practically no neighbours to gather.
dtCrowdAgentParams Params(bool avoiding) {
    dtCrowdAgentParams params{};
    params.radius = kRadius;
    params.height = kHeight;
    params.maxAcceleration = 40.0f;
    params.maxSpeed = 3.5f;
    params.pathOptimizationRange = kRadius * 30;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (avoiding) {
        params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        params.collisionQueryRange = kRadius * 12;
        params.separationWeight = 2.0f;
    } else {
        params.collisionQueryRange = 1e-6f;
    }
    return params;
}

// Owns the library's crowd and the state of each walk. The three vectors are indexed by agent
// number, and _indices turns that number into the crowd's own index. The mesh is borrowed and must
// outlive the object.
class RawCrowd {
public:
    RawCrowd(const dtNavMesh& mesh, bool avoiding) : _crowd(dtAllocCrowd(), dtFreeCrowd) {
        // The mesh is held as const by the caller, but init takes a plain pointer, hence the cast.
        _crowd->init(kCapacity, kRadius, const_cast<dtNavMesh*>(&mesh));
        dtObstacleAvoidanceParams avoidance = *_crowd->getObstacleAvoidanceParams(0);
        avoidance.adaptiveDivs = 5;
        avoidance.adaptiveRings = 2;
        avoidance.adaptiveDepth = 2;
        _crowd->setObstacleAvoidanceParams(0, &avoidance);
        const dtCrowdAgentParams params = Params(avoiding);
        for (int i = 0; i < kAgents; ++i) {
            float at[3];
            Nearest(StartOf(i), at);
            // The index has to be stored before Head runs, because Head looks it up to request the
            // target.
            _indices.push_back(_crowd->addAgent(at, &params));
            Head(i, DestinationOf(i, 0));
        }
        _legs.assign(kAgents, 0);
    }

    void Step() {
        _crowd->update(kFrame, nullptr);
        for (int i = 0; i < kAgents; ++i) {
            // The editable form is needed because an arrived agent's velocities are overwritten
            // below.
            dtCrowdAgent& agent = *_crowd->getEditableAgent(_indices[static_cast<std::size_t>(i)]);
            const Vec3& goal = _goals[static_cast<std::size_t>(i)];
            const float dx = agent.npos[0] - goal.x, dz = agent.npos[2] - goal.z;
            if (dx * dx + dz * dz > kArrival * kArrival) continue;
            // Arrived: stand still, as ours halts an arrived agent, then set off again.
            for (float* v : {agent.vel, agent.nvel, agent.dvel}) v[0] = v[1] = v[2] = 0;
            // The leg is raised first: leg 0 was requested in the constructor, so the first
            // arrival leads to leg 1. Head replaces the goal that the reference above points at,
            // so that reference must not be read as the old goal afterwards.
            Head(i, DestinationOf(i, ++_legs[static_cast<std::size_t>(i)]));
            ++arrivals;
        }
        benchmark::ClobberMemory();
    }

    int Walking() const {
        int walking = 0;
        // Each comparison adds 0 or 1. The state means that the agent is on a valid polygon, so
        // one that has just been halted still counts.
        for (int index : _indices) walking += _crowd->getAgent(index)->state == DT_CROWDAGENT_STATE_WALKING;
        return walking;
    }

    int arrivals = 0;

private:
    dtPolyRef Nearest(Vec3 point, float nearest[3]) const {
        const float p[3] = {point.x, point.y, point.z};
        dtPolyRef polygon = 0;
        // The point found is written to the caller's array and its polygon is returned, because
        // requestMoveTarget needs both.
        _crowd->getNavMeshQuery()->findNearestPoly(p, kSearch, _crowd->getFilter(0), &polygon, nearest);
        return polygon;
    }
    void Head(int i, Vec3 destination) {
        float goal[3];
        const dtPolyRef polygon = Nearest(destination, goal);
        if (_goals.size() <= static_cast<std::size_t>(i)) _goals.resize(static_cast<std::size_t>(i) + 1);
        // The goal is kept as moved onto the mesh, not as asked for, so the arrival check measures
        // against the point the crowd really steers to.
        _goals[static_cast<std::size_t>(i)] = {goal[0], goal[1], goal[2]};
        _crowd->requestMoveTarget(_indices[static_cast<std::size_t>(i)], polygon, goal);
    }

    // Freed with dtFreeCrowd, the counterpart of dtAllocCrowd, instead of delete.
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> _crowd;
    std::vector<int> _indices;
    std::vector<Vec3> _goals;
    std::vector<int> _legs;
};

void BM_RawCrowdStep(benchmark::State& state) {
    engine::World world;
    auto& navigation = world.AddSystem<engine::NavigationSystem>();
    BuildLevel();
    Navigation::Rescan();
    if (!navigation.HasGrid()) {
        state.SkipWithError("the path grid was not built");
        return;
    }
    // Built only after the rescan and the grid check, since the constructor places agents on the
    // mesh and requests their first targets. The world above is destroyed later than the crowd, so
    // the mesh stays alive.
    RawCrowd crowd(*navigation.Mesh(), state.range(0) != 0);
    for (int i = 0; i < kWarmFrames; ++i) crowd.Step();
    // All 100 agents must be on the mesh and at least one must have arrived, or the figure would
    // stand for less work than BM_CrowdStep does.
    if (crowd.Walking() != kAgents || crowd.arrivals == 0) {
        state.SkipWithError("the agents are not all walking on the grid");
        return;
    }
    crowd.arrivals = 0;
    // Taken after construction and warm-up, so the growth of the crowd's and the walks' lists is
    // not counted.
    const std::size_t before = HeapAllocationCount();
    for (auto _ : state) crowd.Step();
    ReportAllocations(state, before);
    state.counters["arrivals/frame"] = benchmark::Counter(crowd.arrivals, benchmark::Counter::kAvgIterations);
    // Agents lost during the measured steps would make them cheaper, so the row fails instead.
    if (crowd.Walking() != kAgents) state.SkipWithError("agents left the grid while measured");
}
BENCHMARK(BM_RawCrowdStep)->ArgName("avoiding")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
