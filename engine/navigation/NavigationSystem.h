#pragma once
// The navigation service of one world: it owns the path grid (a Detour navigation mesh),
// the query that searches it and the crowd that steers every agent. Agents and destination
// setters register themselves while they are enabled on an active node; after EachFrame
// the setters hand their targets' positions to their agents, the crowd advances, and every
// agent's node is moved to where its agent now stands.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/navigation/KeptMemory.h"
#include "engine/navigation/LevelGeometry.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/TileFingerprints.h"
#include "engine/navigation/TileMemory.h"
#include "platform/Navigation.h"
#include "platform/Ref.h"

class dtNavMeshQuery;
class dtCrowd;
struct dtCrowdAgent;
struct dtCrowdAgentParams;

namespace engine {

class NavigationSystem final : public WorldSystem {
public:
    NavigationSystem();
    ~NavigationSystem() override;
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    // Rebuilds the grid from the active colliders, the tiles whose colliders changed. The first
    // scan, one with other settings and one that changes most of the grid (another level) build
    // it whole at once, and every agent is put back where it stands and plans again. Otherwise
    // the changed tiles are rebuilt over the next frames, a few each frame before the crowd
    // moves, and once the last is in every agent plans again.
    void Rescan(const PathGridSettings& settings);
    bool HasGrid() const { return _mesh != nullptr; }
    // Tiles of the last rescan still to be rebuilt.
    std::size_t PendingTiles() const { return _pending.size() - _nextPending; }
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
    // The agent has a new destination (or none): it has not reached it, and plans again.
    void DestinationChanged(NavigationAgent& agent);
    // The agent's node was put somewhere else: it has not arrived, and a live agent joins
    // the crowd where it now stands.
    void Teleported(NavigationAgent& agent);
    bool HasReached(const NavigationAgent& agent) const;
    // The agent's settings changed; a new speed applies from the next step on.
    void Retune(NavigationAgent& agent, float previousSpeed);
    // Puts the agent into the crowd at its node's position (again).
    void Place(NavigationAgent& agent);
    Vec3 VelocityOf(const NavigationAgent& agent) const;
    bool IsOnGrid(const NavigationAgent& agent) const;
    // Agents on the grid moving faster than a creep: the walkers of the figures.
    int MovingAgents() const;

private:
    // The crowd's memory is kept for the next crowd (KeptMemory.h).
    struct CrowdFree {
        KeptMemory* memory;
        void operator()(dtCrowd* crowd) const;
    };
    struct QueryFree {
        void operator()(dtNavMeshQuery* query) const;
    };

    // What the system keeps of an agent, by object index. It outlives the agent's time in the
    // crowd: an agent disabled and enabled again still knows whether it had arrived.
    struct AgentState {
        ObjectId agent;  // whose state this is; another id means the slot was reused
        int crowdIndex = -1;
        // Standing still out of the crowd's update (an agent that does not avoid others and
        // has nowhere to go costs the crowd nothing); it rejoins when it walks again.
        bool parked = false;
        bool parkedOnGrid = false;
        bool reached = false;
        bool hasGoal = false;  // the grid point taken for the destination exists
        Vec3 goal{};
        Vec3 placedAt{};  // where the system last put the node
        void OutOfCrowd() {
            crowdIndex = -1;
            parked = false;
        }
    };
    // Inline: the crowd step looks up every agent twice a frame.
    AgentState& StateOf(const NavigationAgent& agent) {
        const std::uint32_t index = agent.Id().index;
        if (index < _states.size() && _states[index].agent == agent.Id()) return _states[index];
        return NewStateOf(agent);
    }
    // A fresh state for an agent that has none in its slot yet.
    AgentState& NewStateOf(const NavigationAgent& agent);
    const AgentState* FindState(const NavigationAgent& agent) const;
    int CrowdIndexOf(const NavigationAgent& agent) const;

    static dtCrowdAgentParams ParamsOf(const NavigationAgent& agent);
    // Hands the target's current position to the agent when it has moved far enough.
    // A setter and the agent on its node, looked up once (again only once that agent is gone).
    struct Follower {
        DestinationSetter* setter;
        Ref<NavigationAgent> agent;
    };
    static void Follow(Follower& follower);
    void MakeCrowd(int capacity);
    // The whole grid built anew, the crowd with it.
    void BuildWhole();
    // Queues the tiles whose prints differ from what the mesh holds; false when that is most
    // of the grid, or more tiles than the mesh has room for.
    bool QueueChangedTiles();
    // Builds tile `tile` of the scan and puts it into the mesh in place of what was there.
    void ReplaceTile(const TileFingerprints::Tile& tile);
    // One tile's data, in the working memories of the build.
    TileData BuildTileAt(const TileFingerprints::Tile& tile);
    // Adds a built tile to `mesh`: its polygons, or none (the data given back, logged) when the
    // mesh has no room.
    int AddTile(dtNavMesh& mesh, const TileData& data);
    void BuildPendingTiles();
    // The last rebuilt tile is in: agents off the grid are put on it, the others plan again.
    void TilesArrived();
    // Stops the agent where it stands: out of the crowd when it avoids no one, else standing in it.
    void Halt(NavigationAgent& agent);
    // After the crowd advanced: the node of an agent walking on the grid goes where the agent
    // now stands, and an agent that has come to its destination halts there.
    void MoveNode(NavigationAgent& agent, AgentState& state, const dtCrowdAgent& crowdAgent, float deltaTime);
    void CheckArrival(NavigationAgent& agent, AgentState& state, const dtCrowdAgent& crowdAgent);
    Vec3 SearchExtents() const;

    PathGridSettings _settings;
    // The scene's solids, Recast's working memory and the crowd's, kept from one rebuild of
    // the grid to the next.
    LevelGeometry _geometry;
    KeptMemory _buildMemory;
    KeptMemory _crowdMemory;
    // Before the mesh, which gives its tiles' data back to it when it goes.
    TileMemory _tileMemory;
    NavMeshPtr _mesh;
    TileLayout _layout;
    TileScratch _scratch;
    // What the mesh's tiles were built from, and what the last scan found; tiles of the scan
    // still to be built, in the order they are built.
    TileFingerprints _built;
    TileFingerprints _scanned;
    std::vector<TileFingerprints::Tile> _pending;
    std::size_t _nextPending = 0;
    std::unique_ptr<dtNavMeshQuery, QueryFree> _query;
    std::unique_ptr<dtCrowd, CrowdFree> _crowd{nullptr, CrowdFree{&_crowdMemory}};
    int _capacity = 0;
    std::vector<NavigationAgent*> _agents;
    std::vector<AgentState> _states;
    std::vector<Follower> _setters;
};

}  // namespace engine
