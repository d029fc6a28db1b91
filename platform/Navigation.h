#pragma once
// The path grid the drones walk on, and the agents that walk it.
//
// The grid is a navigation mesh built from the colliders of the active scene: the upward
// faces of walkable solids are floor, every other solid is an obstacle that agents keep
// their radius away from, and triggers are ignored. It is built in tiles and is not updated
// on its own: after level geometry appears, disappears or moves, rescan.
//
//   agent.SetMaxSpeed(3.5f);
//   node.GetComponent<DestinationSetter>()->SetTarget(&collectArea.GetAIPoint());
//   ...
//   if (agent.ReachedDestination()) ...

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneNode.h"

// How the grid is built. Distances in metres, angles in degrees.
struct PathGridSettings {
    // [Limit: > 0] side of one grid cell; smaller finds narrower gaps and scans slower.
    float cellSize = 0.2f;
    // [Limit: > 0] vertical resolution of the grid.
    float cellHeight = 0.1f;
    // [Limit: >= 0] how far agents keep from walls, edges and obstacles.
    float agentRadius = 0.4f;
    // [Limit: > 0] headroom an agent needs; lower gaps are not walkable.
    float agentHeight = 2.0f;
    // [Limit: >= 0] highest step an agent walks up.
    float maxClimb = 0.3f;
    // [Limit: 0..89] steepest floor an agent walks on.
    float maxSlope = 45.0f;
};

namespace Navigation {
// Rebuilds the grid from the active colliders. The first scan, one with other settings and one
// that changes most of the grid (another level) build it whole before they return; otherwise
// only the tiles whose colliders changed are rebuilt, one a frame over the next frames, so an
// area that opens costs no frame a hitch. Every agent stays where it stands, keeps its
// destination and plans again once the new grid is in. Bad settings are logged and replaced
// by the defaults.
void Rescan(const PathGridSettings& settings = {});
}  // namespace Navigation

// The authored grid of a level: its settings, and the scan that applies them.
class PathGrid : public Component {
public:
    PathGridSettings settings;

    // A rescan with this grid's settings (Navigation::Rescan).
    void Scan();
    void Fields(FieldVisitor& visitor) override;
};

// Colliders on this node and below it are not level geometry: things that move about
// (the player, carried objects) would otherwise leave holes in the grid where they stood
// at the scan. Colliders of agents' and character motors' nodes are left out without it.
class PathGridExclude : public Component {};

// The authored tuning of an agent. Distances in metres, speeds per second.
struct NavigationAgentSettings {
    // [Limit: >= 0]
    float maxSpeed = 3.5f;
    // [Limit: > 0] m/s^2; how fast the agent speeds up, slows down and turns its velocity.
    float acceleration = 40.0f;
    // [Limit: > 0] for steering around other agents and slowing down on arrival.
    float radius = 0.4f;
    // [Limit: > 0]
    float height = 2.0f;
    // [Limit: >= 0] how near the destination counts as arrived.
    float stoppingDistance = 0.1f;
    // [Limit: >= 0] degrees per second the node turns to face its movement; 0 never turns it.
    float turnSpeed = 720.0f;
    // Steer around other agents that avoid too. Off, agents walk through each other, so any
    // number of them can stand on the same destination.
    bool avoidOtherAgents = false;
};

// A walker on the grid. While its node is active and it is enabled it belongs to the
// crowd: each frame, after EachFrame, it steers towards its destination and moves its
// node (position, and its facing when turnSpeed > 0). Moving the node from outside puts the
// agent where the node was moved to.
class NavigationAgent : public Component {
public:
    const NavigationAgentSettings& Settings() const { return settings; }
    // Values outside their limits are logged and replaced by safe ones. Takes effect at once.
    void SetSettings(const NavigationAgentSettings& newSettings);
    // [Limit: >= 0] m/s.
    float MaxSpeed() const { return settings.maxSpeed; }
    // Takes effect at once, in the middle of a path too: the current velocity is rescaled,
    // so the next frame already moves at the new speed.
    void SetMaxSpeed(float speed);

    // Plans a path to the point and walks it. A point off the grid (inside an obstacle,
    // beyond a floor's edge) is taken to the nearest grid point within two metres of the
    // clearance kept from walls; with none that near the agent stands. Setting the current
    // destination again changes nothing.
    void SetDestination(Vec3 point);
    // Forgets the destination and stops.
    void ClearDestination();
    bool HasDestination() const { return _hasDestination; }
    Vec3 Destination() const { return _destination; }
    // True once the agent stands within stoppingDistance of its current destination (of the
    // grid point taken for it); false again when the destination changes. An agent that
    // cannot get there (no grid near it, or ground it has no path to) never sets it.
    bool ReachedDestination() const;

    // A stopped agent halts at once and keeps its destination; unstopping walks on.
    void SetStopped(bool stopped);
    bool IsStopped() const { return _stopped; }

    // Moves the node and the agent to the point (onto the grid near it) without walking.
    void Teleport(Vec3 point);
    // Metres per second the agent is moving at.
    Vec3 Velocity() const;
    // Whether the agent stands on the grid; off it (no grid yet, or placed far from any
    // floor) it does not move.
    bool IsOnGrid() const;

    void Enabled() override;
    void Disabled() override;
    void Fields(FieldVisitor& visitor) override;

private:
    NavigationAgentSettings settings;
    // What the game asked for; where the agent stands in the crowd, and whether it arrived,
    // is the navigation system's.
    bool _hasDestination = false;
    bool _stopped = false;
    Vec3 _destination{};
};

// Steers the agent on the same node towards a target node, and plans again whenever the
// target has moved more than repathDistance from where the agent is heading.
class DestinationSetter : public Component {
public:
    // The agent heads for the target's position at once; nullptr stops following (the
    // agent keeps its last destination).
    void SetTarget(SceneNode* node);
    SceneNode* Target() const { return target.Get(); }
    // [Limit: >= 0] metres the target may move before the agent plans again.
    float RepathDistance() const { return repathDistance; }

    void Enabled() override;
    void Started() override;
    void Disabled() override;
    void Fields(FieldVisitor& visitor) override;

private:
    NavigationAgent* Agent() const;

    Ref<SceneNode> target;
    // [Limit: >= 0] metres.
    float repathDistance = 0.2f;
};
