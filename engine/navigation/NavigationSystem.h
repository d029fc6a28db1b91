#pragma once
// The navigation service of one world: it owns the path grid (a Detour navigation mesh),
// the query that searches it and the crowd that steers every agent. Agents and destination
// setters register themselves while they are enabled on an active node; after EachFrame
// the setters hand their targets' positions to their agents, the crowd advances, and every
// agent's node is moved to where its agent now stands.

#include <memory>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "platform/Navigation.h"

class dtNavMeshQuery;
class dtCrowd;
struct dtCrowdAgentParams;

namespace engine {

class NavigationSystem final : public WorldSystem {
public:
    NavigationSystem();
    ~NavigationSystem() override;
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    // Rebuilds the grid from the active colliders; every agent is put back where it stands
    // and plans again.
    void Rescan(const PathGridSettings& settings);
    bool HasGrid() const { return _mesh != nullptr; }
    const PathGridSettings& Settings() const { return _settings; }
    const dtNavMesh* Mesh() const { return _mesh.get(); }
    // The nearest point of the grid within `halfExtents` of `point` (per axis).
    bool ClosestPoint(Vec3 point, Vec3 halfExtents, Vec3& onGrid) const;

    void AfterEachFrame(float deltaTime) override;

    // Called by the components.
    void AddAgent(NavigationAgent& agent);
    void RemoveAgent(NavigationAgent& agent);
    void AddSetter(DestinationSetter& setter);
    void RemoveSetter(DestinationSetter& setter);
    // Walks the agent to its destination, or halts it when it has none or is stopped.
    void Plan(NavigationAgent& agent);
    // The agent's settings changed; a new speed applies from the next step on.
    void Retune(NavigationAgent& agent, float previousSpeed);
    // Puts the agent into the crowd at its node's position (again).
    void Place(NavigationAgent& agent);
    Vec3 VelocityOf(const NavigationAgent& agent) const;
    bool IsOnGrid(const NavigationAgent& agent) const;

private:
    struct CrowdFree {
        void operator()(dtCrowd* crowd) const;
    };
    struct QueryFree {
        void operator()(dtNavMeshQuery* query) const;
    };

    static dtCrowdAgentParams ParamsOf(const NavigationAgent& agent);
    void MakeCrowd(int capacity);
    void Halt(NavigationAgent& agent);
    void MoveNode(NavigationAgent& agent, float deltaTime);
    void CheckArrival(NavigationAgent& agent);
    Vec3 SearchExtents() const;

    PathGridSettings _settings;
    NavMeshPtr _mesh;
    std::unique_ptr<dtNavMeshQuery, QueryFree> _query;
    std::unique_ptr<dtCrowd, CrowdFree> _crowd;
    int _capacity = 0;
    std::vector<NavigationAgent*> _agents;
    std::vector<DestinationSetter*> _setters;
};

}  // namespace engine
