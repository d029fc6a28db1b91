/*
 * Drives a bare Detour crowd along fixed rounds of spots. The constructor adds one agent per round
 * and sends it to the second spot; each Step updates the crowd, then gives whoever has arrived the
 * next spot. Goals are kept as snapped onto the mesh, so arrival is judged against a point the
 * agent can stand on. Walker i belongs to round i, and the rounds are held by reference, so the
 * caller must keep them alive and unchanged.
 */
#include "bench/navigation/RawCrowd.h"

#include <DetourNavMeshQuery.h>

namespace {

// The navigation system's tuning of the library, repeated here on purpose: the raw figure
// must not move when ours is retuned.
constexpr float kRadius = 0.4f;
constexpr float kHeight = 2.0f;
constexpr float kArrival = 0.1f;
// Half extents of the search box: a spot may lie up to 2.4 m sideways and 2 m up or down from the
// mesh.
constexpr float kSearch[3] = {kRadius + 2.0f, kHeight, kRadius + 2.0f};
constexpr int kMinCapacity = 64;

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
        // Next to nothing is within this range, so agents gather practically no neighbours or
        // walls to react to.
        params.collisionQueryRange = 1e-6f;
    }
    return params;
}

}  // namespace

RawCrowd::RawCrowd(const dtNavMesh& mesh, bool avoiding, const std::vector<Round>& rounds)
    : _crowd(dtAllocCrowd(), dtFreeCrowd), _rounds(rounds) {
    // Doubles until every round has an agent slot: 100 rounds take 128.
    int capacity = kMinCapacity;
    while (capacity < static_cast<int>(rounds.size())) capacity *= 2;
    _crowd->init(capacity, kRadius, const_cast<dtNavMesh*>(&mesh));
    // Params leaves the avoidance type at zero, so slot 0 is the one the agents read.
    dtObstacleAvoidanceParams avoidance = *_crowd->getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    _crowd->setObstacleAvoidanceParams(0, &avoidance);
    const dtCrowdAgentParams params = Params(avoiding);
    _walkers.reserve(rounds.size());
    for (const Round& round : rounds) {
        float at[3];
        Nearest(round.front(), at);
        _walkers.push_back({_crowd->addAgent(at, &params), 0, {}});
        // The modulo sends a round of one spot back to its own start; an empty round is not
        // allowed.
        Head(_walkers.back(), round[1 % round.size()]);
    }
}

void RawCrowd::Step(float deltaTime) {
    _crowd->update(deltaTime, nullptr);
    for (std::size_t i = 0; i < _walkers.size(); ++i) {
        Walker& walker = _walkers[i];
        dtCrowdAgent& agent = *_crowd->getEditableAgent(walker.index);
        const float dx = agent.npos[0] - walker.goal.x, dz = agent.npos[2] - walker.goal.z;
        // Distance is taken on the ground plane and compared squared; height plays no part.
        if (dx * dx + dz * dz > kArrival * kArrival) continue;
        // Arrived: stand still, as ours halts an arrived agent, then set off again.
        for (float* v : {agent.vel, agent.nvel, agent.dvel}) v[0] = v[1] = v[2] = 0;
        const Round& round = _rounds[i];
        // In a round of three, leg 0 headed for spot 1; the first arrival makes it leg 1 and picks
        // spot 2, the next picks spot 0.
        Head(walker, round[static_cast<std::size_t>(++walker.leg + 1) % round.size()]);
        ++arrivals;
    }
}

int RawCrowd::Walking() const {
    int walking = 0;
    for (const Walker& walker : _walkers)
        walking += _crowd->getAgent(walker.index)->state == DT_CROWDAGENT_STATE_WALKING;
    return walking;
}

dtPolyRef RawCrowd::Nearest(Vec3 point, float nearest[3]) const {
    const float p[3] = {point.x, point.y, point.z};
    dtPolyRef polygon = 0;
    _crowd->getNavMeshQuery()->findNearestPoly(p, kSearch, _crowd->getFilter(0), &polygon, nearest);
    return polygon;
}

void RawCrowd::Head(Walker& walker, Vec3 destination) {
    float goal[3];
    const dtPolyRef polygon = Nearest(destination, goal);
    walker.goal = {goal[0], goal[1], goal[2]};
    _crowd->requestMoveTarget(walker.index, polygon, goal);
}
