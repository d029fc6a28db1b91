/*
 * Walks agents over the path grid with a Detour crowd and writes the result to their scene nodes
 * each frame. Rescan either queues the tiles that changed, which AfterEachFrame builds a few at a
 * time, or has BuildWhole replace mesh, query and crowd at once. An agent's state ties it to its
 * crowd slot, with -1 for none. Place puts an agent into the crowd and ends in Plan, which asks
 * for a path or calls Halt. The crowd points into the mesh, so it must go before the mesh does.
 */
#include "engine/navigation/NavigationSystem.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

#include "engine/navigation/AgentPose.h"
#include "engine/navigation/LevelFacing.h"
#include "engine/navigation/LevelGeometry.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"

namespace engine {
namespace {

// The crowd is sized in steps so that adding drones rarely reallocates it.
constexpr int kMinCapacity = 64;
// Our own query only looks up nearest points, which need no search nodes; paths are the
// crowd's.
constexpr int kQueryNodes = 64;
// A destination or a placed agent is looked for this far around the agent radius.
constexpr float kSearchReach = 2.0f;
// Agents that do not avoid see no neighbours: the crowd would otherwise push agents that
// share a destination apart, and the last one to come would never arrive.
constexpr float kNoNeighbours = 1e-6f;
// A node further than this from where the system put it was moved from outside.
constexpr float kMovedFromOutside = 1e-3f;
// Below this (m/s) the facing is left alone, so a halting agent does not spin.
constexpr float kTurnMinSpeed = 0.1f;
// A stopping distance of zero would ask floats to meet exactly.
constexpr float kMinArrival = 0.01f;
// Tiles rebuilt per frame after a rescan: one tile's build keeps a frame well inside its budget.
constexpr int kTilesPerFrame = 1;

void Store(Vec3 v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
Vec3 Load(const float* in) {
    return {in[0], in[1], in[2]};
}

// Quat::Angle, without its arc cosine of one: most frames an agent walks on the way it faces,
// and its turn rounds to nothing.
float TurnAngle(Quat now, Quat facing) {
    // A quaternion and its negative are the same rotation, hence the absolute value. Rounding can
    // lift it slightly above 1, which is outside the arc cosine's range.
    const float d = now.x * facing.x + now.y * facing.y + now.z * facing.z + now.w * facing.w;
    return std::fabs(d) >= 1.0f ? 0.0f : Quat::Angle(now, facing);
}

}  // namespace

// The crowd is freed while its own memory is in use, and the memory is rewound only after that
// block has ended, when nothing of the crowd lives in it.
void NavigationSystem::CrowdFree::operator()(dtCrowd* crowd) const {
    {
        const KeptMemory::Use use(*memory, KeptMemory::For::Detour);
        dtFreeCrowd(crowd);
    }
    memory->Rewind();
}
void NavigationSystem::QueryFree::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}

// With no crowd yet, Place returns at once for these agents; MakeCrowd places them after the first
// successful scan.
NavigationSystem::NavigationSystem() {
    _agents.reserve(kMinCapacity);
    _setters.reserve(kMinCapacity);
    // Whatever was enabled before the service came joins now.
    for (NavigationAgent* agent : Scene::FindAll<NavigationAgent>())
        if (agent->IsActiveAndEnabled()) AddAgent(*agent);
    for (DestinationSetter* setter : Scene::FindAll<DestinationSetter>())
        if (setter->IsActiveAndEnabled()) AddSetter(*setter);
}

NavigationSystem::~NavigationSystem() = default;

// Starts a fresh state in the slot of the id's index, growing the table if needed: index 70 makes
// it 71 entries long. Whatever an earlier holder of the index left is overwritten. Growing can
// move the table, so references to other states must not be held across this call.
NavigationSystem::AgentState& NavigationSystem::NewStateOf(const NavigationAgent& agent) {
    const std::uint32_t index = agent.Id().index;
    if (_states.size() <= index) _states.resize(index + 1);
    return _states[index] = {.agent = agent.Id()};
}

// The full id is compared, not just the index, so an agent never reads the state of another that
// had the same index. Unlike NewStateOf it creates nothing.
const NavigationSystem::AgentState* NavigationSystem::FindState(const NavigationAgent& agent) const {
    const std::uint32_t index = agent.Id().index;
    if (index >= _states.size() || _states[index].agent != agent.Id()) return nullptr;
    return &_states[index];
}

int NavigationSystem::CrowdIndexOf(const NavigationAgent& agent) const {
    const AgentState* state = FindState(agent);
    return state ? state->crowdIndex : -1;
}

namespace {

// Compares exactly, because any difference in a setting changes how each tile is built and so
// rules out keeping the old ones.
bool SameSettings(const PathGridSettings& a, const PathGridSettings& b) {
    return a.cellSize == b.cellSize && a.cellHeight == b.cellHeight && a.agentRadius == b.agentRadius &&
           a.agentHeight == b.agentHeight && a.maxClimb == b.maxClimb && a.maxSlope == b.maxSlope;
}

// Room for the level to grow: twice its tiles, at least 64.
int TileCapacityFor(const TileLayout& layout) {
    // 20 tiles get room for 64; 100 get 200, which MakeTiledMesh rounds up to 256.
    return std::max(64, layout.TileCount() * 2);
}

}  // namespace

void NavigationSystem::Rescan(const PathGridSettings& settings) {
    const PathGridSettings checked = ValidatedSettings(settings);
    _geometry.ReadScene();
    TileLayout layout;
    const bool laidOut = LayOutTiles(_geometry, checked, layout);
    // Must be worked out before the next lines overwrite the settings and layout that the current
    // mesh was built with.
    const bool sameGrid = _mesh && laidOut && SameSettings(checked, _settings) && layout.SameGrid(_layout);
    _settings = checked;
    _layout = layout;
    // Tiles still waiting from an earlier scan can be dropped: the comparison runs against what is
    // really built, so it finds them again.
    _pending.clear();
    _nextPending = 0;
    if (!laidOut) {
        _scanned.Clear();
        _built.Clear();
        _crowd.reset();
        _mesh.reset();
        _query.reset();
        // The crowd is gone, so the slots the agents remember no longer mean anything.
        for (NavigationAgent* agent : _agents) StateOf(*agent).OutOfCrowd();
        return;
    }
    _scanned.Take(_geometry, _layout);
    if (sameGrid && QueueChangedTiles()) return;
    BuildWhole();
}

// Compares the fingerprints of the built tiles with the new scan and queues the differences. False
// asks for a whole rebuild; true with an empty queue means that nothing changed. It reads the
// mesh, which Rescan has checked by then.
bool NavigationSystem::QueueChangedTiles() {
    const std::vector<TileFingerprints::Tile>& was = _built.Tiles();
    const std::vector<TileFingerprints::Tile>& now = _scanned.Tiles();
    if (static_cast<int>(now.size()) > _mesh->getMaxTiles()) return false;
    // Both lists go by z then x: one walk finds the tiles that changed, came or went.
    const auto before = [](const TileFingerprints::Tile& a, const TileFingerprints::Tile& b) {
        return a.z != b.z ? a.z < b.z : a.x < b.x;
    };
    std::size_t i = 0, j = 0;
    while (i < was.size() || j < now.size()) {
        // Takes whichever tile comes first in the order. With (0, 0) and (1, 0) built and (1, 0)
        // and (2, 0) scanned, it queues the removal of (0, 0), then (1, 0) if its print differs,
        // then (2, 0).
        if (j == now.size() || (i < was.size() && before(was[i], now[j]))) {
            _pending.push_back({was[i].x, was[i].z, 0});  // gone: an empty print removes it
            ++i;
        } else if (i == was.size() || before(now[j], was[i])) {
            _pending.push_back(now[j++]);
        } else {
            if (was[i].print != now[j].print) _pending.push_back(now[j]);
            ++i;
            ++j;
        }
    }
    // Past half of the tiles, rebuilding whole is chosen over a long queue: of 20 tiles, 10
    // changes are queued but 11 are not.
    if (_pending.size() * 2 > std::max(was.size(), now.size())) {
        _pending.clear();
        return false;
    }
    return true;
}

// Builds the new mesh completely before dropping the old one, then makes the query and the crowd
// for it. If any of the mesh's own steps fail, mesh, query and list of built tiles all end up
// empty together.
void NavigationSystem::BuildWhole() {
    NavMeshPtr mesh = MakeTiledMesh(_layout, TileCapacityFor(_layout), _tileMemory);
    int polygons = 0;
    bool failed = false;
    // Without a mesh the loop gets an empty list, and the clean-up below handles the rest.
    for (const TileFingerprints::Tile& tile :
         mesh ? _scanned.Tiles() : std::vector<TileFingerprints::Tile>{}) {
        const TileData data = BuildTileAt(tile);
        failed = failed || data.failed;
        if (data.data) polygons += AddTile(*mesh, data);
    }
    // A failed tile has already logged its reason, so the message about narrow floors appears only
    // when the tiles were built without failure and still gave no polygon.
    if (mesh && polygons == 0) {
        if (!failed)
            Log::Error("Navigation: no floor is wide enough for the agent radius; the path grid is empty");
        mesh.reset();
    }
    // Tiles that gave no polygons are recorded as well, so the next scan does not take them for
    // new ones.
    _built.Tiles() = _scanned.Tiles();
    // The crowd points into the old mesh: it goes first. The query is only pointed at the new
    // mesh below; its search nodes are kept.
    _crowd.reset();
    _mesh = std::move(mesh);
    for (NavigationAgent* agent : _agents) StateOf(*agent).OutOfCrowd();
    if (!_mesh) {
        _query.reset();
        _built.Clear();
        return;
    }
    if (!_query) _query.reset(dtAllocNavMeshQuery());
    if (!_query || dtStatusFailed(_query->init(_mesh.get(), kQueryNodes))) {
        Log::Error("Navigation: the path grid cannot be searched (out of memory); the path grid is empty");
        _query.reset();
        _mesh.reset();
        _built.Clear();
        return;
    }
    // Doubles from 64 until the present agents fit: 100 agents get 128 slots.
    int capacity = kMinCapacity;
    while (capacity < static_cast<int>(_agents.size())) capacity *= 2;
    MakeCrowd(capacity);
}

void NavigationSystem::ReplaceTile(const TileFingerprints::Tile& tile) {
    // A zero reference means that the mesh holds no tile here, as for a new tile or one without
    // walkable floor.
    if (const dtTileRef old = _mesh->getTileRefAt(tile.x, tile.z, 0)) {
        unsigned char* data = nullptr;
        // The mesh does not own the data, so removal hands the block back and it has to be
        // released here.
        _mesh->removeTile(old, &data, nullptr);
        _tileMemory.Release(data);
    }
    std::vector<TileFingerprints::Tile>& built = _built.Tiles();
    const auto at =
        std::find_if(built.begin(), built.end(), [&](const auto& b) { return b.SamePlace(tile); });
    if (at != built.end()) built.erase(at);
    if (tile.print == 0) return;
    const TileData data = BuildTileAt(tile);
    // Finds the first tile that comes later by z, then x. QueueChangedTiles walks both lists side
    // by side and would report false changes if this order broke.
    const auto place = std::find_if(built.begin(), built.end(), [&](const auto& b) {
        return b.z != tile.z ? b.z > tile.z : b.x > tile.x;
    });
    // Recorded before looking at the result, so a tile that comes out empty is not queued again
    // until its print changes.
    built.insert(place, tile);
    if (data.data) AddTile(*_mesh, data);
}

// Uses two memories: Recast's working grids live in the build memory, which is rewound after each
// tile, while the finished data lives in the tile memory and outlasts the call. BuildTile has
// freed its grids by the time the block ends, so the rewind hits nothing in use.
TileData NavigationSystem::BuildTileAt(const TileFingerprints::Tile& tile) {
    TileData data;
    {
        const KeptMemory::Use use(_buildMemory, KeptMemory::For::Recast);
        const TileMemory::Use tiles(_tileMemory);
        data = BuildTile(_geometry, _settings, _layout, tile.x, tile.z, _scratch);
    }
    _buildMemory.Rewind();
    return data;
}

int NavigationSystem::AddTile(dtNavMesh& mesh, const TileData& data) {
    dtTileRef added = 0;
    // The flags are zero, so the mesh does not take ownership; when adding fails, the block is
    // still ours and is released below.
    if (dtStatusSucceed(mesh.addTile(data.data, data.size, 0, 0, &added)))
        return mesh.getTileByRef(added)->header->polyCount;
    _tileMemory.Release(data.data);
    Log::Error("Navigation: a tile of the path grid cannot be added (out of room); that part is empty");
    return 0;
}

// Works through the queue at kTilesPerFrame tiles a call, so five changed tiles take five frames.
// Agents plan anew only after the last one, not once per tile.
void NavigationSystem::BuildPendingTiles() {
    if (_nextPending == _pending.size()) return;
    for (int built = 0; built < kTilesPerFrame && _nextPending < _pending.size(); ++built)
        ReplaceTile(_pending[_nextPending++]);
    if (_nextPending < _pending.size()) return;
    _pending.clear();
    _nextPending = 0;
    TilesArrived();
}

void NavigationSystem::TilesArrived() {
    for (NavigationAgent* agent : _agents) {
        AgentState& state = StateOf(*agent);
        if (state.parked) continue;  // rejoins the crowd on the new tiles when it walks again
        // An agent still on the grid only needs a new path. One that is off it, or in no slot, is
        // placed again, since the new tiles may have brought floor within its reach.
        const bool onGrid =
            state.crowdIndex >= 0 && _crowd->getAgent(state.crowdIndex)->state == DT_CROWDAGENT_STATE_WALKING;
        if (onGrid)
            Plan(*agent);
        else
            Place(*agent);
    }
}

// Leaves onGrid untouched when nothing is found, and Place relies on that. Detour reports success
// even with no polygon in reach, so the reference is checked as well.
bool NavigationSystem::ClosestPoint(Vec3 point, Vec3 halfExtents, Vec3& onGrid) const {
    if (!_query) return false;
    float at[3], extents[3], nearest[3];
    Store(point, at);
    Store(halfExtents, extents);
    dtQueryFilter filter;
    dtPolyRef polygon = 0;
    if (dtStatusFailed(_query->findNearestPoly(at, extents, &filter, &polygon, nearest)) || !polygon)
        return false;
    onGrid = Load(nearest);
    return true;
}

// These are half extents: a grid radius of 0.6 m searches 2.6 m to each side, and one agent height
// up and down.
Vec3 NavigationSystem::SearchExtents() const {
    const float across = _settings.agentRadius + kSearchReach;
    return {across, _settings.agentHeight, across};
}

void NavigationSystem::MakeCrowd(int capacity) {
    _crowd.reset();  // its memory is rewound for the new one
    // The radius setting may be zero, but the crowd sizes its neighbour grid by this value, so it
    // is kept at 0.1 or more.
    float largestRadius = std::max(_settings.agentRadius, 0.1f);
    for (const NavigationAgent* agent : _agents)
        largestRadius = std::max(largestRadius, agent->Settings().radius);
    bool made = false;
    {
        // The crowd allocates everything when it is made, and frees it only when it goes.
        const KeptMemory::Use use(_crowdMemory, KeptMemory::For::Detour);
        _crowd.reset(dtAllocCrowd());
        made = _crowd && _crowd->init(capacity, largestRadius, _mesh.get());
    }
    if (!made) {
        Log::Error("Navigation: the crowd cannot be made (out of memory); agents stand still");
        _crowd.reset();
        return;
    }
    _capacity = capacity;
    // Cheaper sampling than the library's default; avoiding agents still pass each other well.
    dtObstacleAvoidanceParams avoidance = *_crowd->getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    // Profile 0 serves all agents here, because ParamsOf leaves the avoidance type at zero.
    _crowd->setObstacleAvoidanceParams(0, &avoidance);
    for (NavigationAgent* agent : _agents) {
        StateOf(*agent).OutOfCrowd();
        Place(*agent);
    }
}

dtCrowdAgentParams NavigationSystem::ParamsOf(const NavigationAgent& agent) {
    const NavigationAgentSettings& s = agent.Settings();
    dtCrowdAgentParams params{};
    params.radius = s.radius;
    params.height = s.height;
    params.maxAcceleration = s.acceleration;
    params.maxSpeed = s.maxSpeed;
    // The ranges grow with the agent: a radius of 0.5 m gives 15 m for shortening paths and, when
    // avoiding, 6 m for seeing neighbours.
    params.pathOptimizationRange = s.radius * 30.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (s.avoidOtherAgents) {
        params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        params.collisionQueryRange = s.radius * 12.0f;
        params.separationWeight = 2.0f;
    } else {
        params.collisionQueryRange = kNoNeighbours;
    }
    return params;
}

void NavigationSystem::AddAgent(NavigationAgent& agent) {
    StateOf(agent).OutOfCrowd();
    // The agent joins the list before it is placed: if the crowd is full, Place makes a larger
    // one, which takes in only the agents on the list.
    _agents.push_back(&agent);
    Place(agent);
}

void NavigationSystem::RemoveAgent(NavigationAgent& agent) {
    AgentState& state = StateOf(agent);
    if (_crowd && state.crowdIndex >= 0) _crowd->removeAgent(state.crowdIndex);
    state.OutOfCrowd();
    _agents.erase(std::remove(_agents.begin(), _agents.end(), &agent), _agents.end());
}

void NavigationSystem::AddSetter(DestinationSetter& setter) {
    // The agent is looked up once and kept. It may still be missing here, in which case Follow
    // looks again.
    _setters.push_back({&setter, setter.Node().GetComponent<NavigationAgent>()});
}

void NavigationSystem::RemoveSetter(DestinationSetter& setter) {
    std::erase_if(_setters, [&](const Follower& f) { return f.setter == &setter; });
}

// Takes the agent out of its old slot, if any, and enters it anew at the grid point closest to its
// node. Without a grid point in reach it enters at the node's own position.
void NavigationSystem::Place(NavigationAgent& agent) {
    if (!_crowd) return;
    AgentState& state = StateOf(agent);
    if (state.crowdIndex >= 0) _crowd->removeAgent(state.crowdIndex);
    state.OutOfCrowd();
    Vec3 at = agent.Node().Position();
    // Remembers the node's position before it is moved onto the grid. AfterEachFrame compares the
    // node with this value, and the snapped point would look like a move from outside.
    state.placedAt = at;
    ClosestPoint(at, SearchExtents(), at);
    float position[3];
    Store(at, position);
    const dtCrowdAgentParams params = ParamsOf(agent);
    const int index = _crowd->addAgent(position, &params);
    // The crowd is full. Making one twice the size calls Place for each listed agent, so this call
    // has nothing left to do.
    if (index < 0) {
        MakeCrowd(_capacity * 2);  // places every agent, this one too
        return;
    }
    state.crowdIndex = index;
    Plan(agent);
}

// The caller must have checked that there is a crowd and that the agent has a slot in it, as Plan
// and the loop around CheckArrival do.
void NavigationSystem::Halt(NavigationAgent& agent) {
    AgentState& state = StateOf(agent);
    const int index = state.crowdIndex;
    if (!agent.Settings().avoidOtherAgents) {
        // Read before the agent leaves the crowd, because IsOnGrid can no longer ask the crowd
        // about it afterwards.
        state.parkedOnGrid = _crowd->getAgent(index)->state == DT_CROWDAGENT_STATE_WALKING;
        _crowd->removeAgent(index);
        state.crowdIndex = -1;
        state.parked = true;
        return;
    }
    // Others steer around it: it stays in the crowd, standing.
    _crowd->resetMoveTarget(index);
    dtCrowdAgent* crowdAgent = _crowd->getEditableAgent(index);
    // Clearing the velocities makes the agent stop at once instead of braking over the next steps.
    for (float* v : {crowdAgent->vel, crowdAgent->nvel, crowdAgent->dvel}) v[0] = v[1] = v[2] = 0;
}

// Brings the crowd in line with what the agent wants now. It walks only with a destination, when
// it is not stopped and has not arrived; otherwise it is halted, or left parked if it already is.
void NavigationSystem::Plan(NavigationAgent& agent) {
    AgentState& state = StateOf(agent);
    if (!_crowd) return;
    const bool walks = agent.HasDestination() && !agent.IsStopped() && !state.reached;
    if (state.parked) {
        if (walks) Place(agent);  // rejoins where it stands, and plans
        return;
    }
    if (state.crowdIndex < 0) return;
    if (!walks) {
        Halt(agent);
        return;
    }
    float destination[3], extents[3], goal[3];
    Store(agent.Destination(), destination);
    Store(SearchExtents(), extents);
    dtPolyRef polygon = 0;
    // Uses the filter the crowd's agents walk with, so the goal lies on a polygon they may enter.
    // If the search fails, the reference stays zero and the agent halts.
    _query->findNearestPoly(destination, extents, _crowd->getFilter(0), &polygon, goal);
    state.hasGoal = polygon != 0;
    if (!state.hasGoal) {
        Halt(agent);
        return;
    }
    // Arrival is measured to this point on the grid, as the raw destination may lie off it and
    // never be reached.
    state.goal = Load(goal);
    _crowd->requestMoveTarget(state.crowdIndex, polygon, goal);
}

void NavigationSystem::DestinationChanged(NavigationAgent& agent) {
    AgentState& state = StateOf(agent);
    // Cleared before Plan, which would otherwise still count the agent as arrived and halt it.
    state.reached = false;
    state.hasGoal = false;
    Plan(agent);
}

void NavigationSystem::Teleported(NavigationAgent& agent) {
    // Arrival at the old place says nothing about the new one. A disabled agent only loses the
    // mark and is not placed.
    StateOf(agent).reached = false;
    if (agent.IsActiveAndEnabled()) Place(agent);
}

bool NavigationSystem::HasReached(const NavigationAgent& agent) const {
    const AgentState* state = FindState(agent);
    return state && state->reached;
}

void NavigationSystem::Retune(NavigationAgent& agent, float previousSpeed) {
    const int index = CrowdIndexOf(agent);
    // A parked agent has no slot; it picks up the new settings from ParamsOf when it is placed
    // again.
    if (!_crowd || index < 0) return;
    const dtCrowdAgentParams params = ParamsOf(agent);
    _crowd->updateAgentParameters(index, &params);
    // The crowd only accelerates towards a new speed; rescaling the velocity makes the very
    // next step use it.
    if (previousSpeed <= 0) return;
    float* velocity = _crowd->getEditableAgent(index)->vel;
    // Going from 2 to 3 m/s multiplies the velocity by 1.5 and keeps its direction. A previous
    // speed of zero has no such ratio, hence the return above.
    const float scale = agent.MaxSpeed() / previousSpeed;
    for (int i = 0; i < 3; ++i) velocity[i] *= scale;
}

Vec3 NavigationSystem::VelocityOf(const NavigationAgent& agent) const {
    const int index = CrowdIndexOf(agent);
    if (!_crowd || index < 0) return {};
    return Load(_crowd->getAgent(index)->vel);
}

bool NavigationSystem::IsOnGrid(const NavigationAgent& agent) const {
    // A parked agent answers with what was noted when it halted, and with false once the crowd is
    // gone.
    if (const AgentState* state = FindState(agent); state && state->parked)
        return _crowd && state->parkedOnGrid;
    const int index = CrowdIndexOf(agent);
    return _crowd && index >= 0 && _crowd->getAgent(index)->state == DT_CROWDAGENT_STATE_WALKING;
}

int NavigationSystem::MovingAgents() const {
    if (!_crowd) return 0;
    int moving = 0;
    for (const NavigationAgent* walker : _agents) {
        const int index = CrowdIndexOf(*walker);
        if (index < 0) continue;
        const dtCrowdAgent& agent = *_crowd->getAgent(index);
        const float* v = agent.vel;
        // Compares squares to save a root and ignores the vertical part, like the turning in
        // MoveNode.
        if (agent.state == DT_CROWDAGENT_STATE_WALKING &&
            v[0] * v[0] + v[2] * v[2] >= kTurnMinSpeed * kTurnMinSpeed)
            ++moving;
    }
    return moving;
}

void NavigationSystem::Follow(Follower& follower) {
    SceneNode* target = follower.setter->Target();
    if (!target) return;
    NavigationAgent* agent = follower.agent.Get();
    if (!agent) {
        // Code that builds a drone may add the agent after the setter.
        agent = follower.setter->Node().GetComponent<NavigationAgent>();
        if (!agent) return;
        follower.agent = agent;
    }
    const Vec3 at = target->Position();
    // Measured from the agent's current destination, not from the last frame, so slow drift adds
    // up: with a repath distance of 1 m, a target that has crept 0.6 m is ignored and one that has
    // crept 1.2 m is followed.
    if (!agent->HasDestination() || Distance(at, agent->Destination()) > follower.setter->RepathDistance())
        agent->SetDestination(at);
}

// The order matters: destinations and new tiles come first, then nodes moved from outside re-enter
// the crowd, and only then does the crowd step and write positions back. Moving nodes before that
// check would hide an outside move.
void NavigationSystem::AfterEachFrame(float deltaTime) {
    for (Follower& follower : _setters) Follow(follower);
    if (!_crowd) return;
    // Comes before the check of deltaTime, so tiles are still built in frames where no time
    // passes.
    BuildPendingTiles();
    for (NavigationAgent* agent : _agents) {
        AgentState& state = StateOf(*agent);
        // One millimetre of slack absorbs the rounding between the position that was set and the
        // world position read back.
        if ((WorldPositionOf(agent->Node()) - state.placedAt).SqrMagnitude() <=
            kMovedFromOutside * kMovedFromOutside)
            continue;
        state.reached = false;
        Place(*agent);
    }
    if (deltaTime <= 0) return;
    _crowd->update(deltaTime, nullptr);
    // One pass, one lookup of each agent's state and crowd entry for moving and arriving.
    for (NavigationAgent* agent : _agents) {
        AgentState& state = StateOf(*agent);
        if (state.crowdIndex < 0) continue;
        const dtCrowdAgent& crowdAgent = *_crowd->getAgent(state.crowdIndex);
        if (crowdAgent.state != DT_CROWDAGENT_STATE_WALKING) continue;
        // Moving comes before the arrival check, because arriving can take the agent out of the
        // crowd and give up the slot that crowdAgent refers to.
        MoveNode(*agent, state, crowdAgent, deltaTime);
        CheckArrival(*agent, state, crowdAgent);
    }
}

void NavigationSystem::MoveNode(NavigationAgent& agent, AgentState& state, const dtCrowdAgent& crowdAgent,
                                float deltaTime) {
    SceneNode& node = agent.Node();
    const Vec3 at = Load(crowdAgent.npos);
    // A standing agent's node is not written. When it is, placedAt must follow, or the next frame
    // would take our own move for one from outside.
    if (at != state.placedAt) {
        node.SetPosition(at);
        state.placedAt = at;
    }
    const float turnSpeed = agent.Settings().turnSpeed;
    const float vx = crowdAgent.vel[0], vz = crowdAgent.vel[2];
    if (turnSpeed <= 0 || vx * vx + vz * vz < kTurnMinSpeed * kTurnMinSpeed) return;
    const Quat now = WorldRotationOf(node);
    const Quat facing = LevelFacing(vx, vz);
    const float angle = TurnAngle(now, facing);
    const float step = turnSpeed * deltaTime;
    // Turns by at most one step: with 90 degrees to go and a step of 9, it covers a tenth of the
    // way. An angle of zero takes the first branch, so the division never sees it.
    node.SetRotation(angle <= step ? facing : Quat::Slerp(now, facing, step / angle));
}

void NavigationSystem::CheckArrival(NavigationAgent& agent, AgentState& state,
                                    const dtCrowdAgent& crowdAgent) {
    if (!agent.HasDestination() || state.reached || !state.hasGoal) return;
    const Vec3 offset = Load(crowdAgent.npos) - state.goal;
    const NavigationAgentSettings& settings = agent.Settings();
    const float reach = std::max(settings.stoppingDistance, kMinArrival);
    // Height is tested apart from the flat distance, so an agent right below a goal on a higher
    // floor has not arrived.
    if (offset.x * offset.x + offset.z * offset.z > reach * reach || std::fabs(offset.y) > settings.height)
        return;
    // Set before halting, and it keeps Plan from sending the agent off again until a new
    // destination, a teleport or an outside move clears it.
    state.reached = true;
    Halt(agent);
}

}  // namespace engine
