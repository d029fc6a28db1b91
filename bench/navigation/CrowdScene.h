#pragma once
// The level and the walks shared by the crowd benchmarks (ours and the raw library's): a
// 40 m x 40 m floor with a few machines and shelves, and 100 agents that each walk a round of
// spots of their own, spread over the floor, so no two ever head for the same place and the
// crowd keeps moving however long a benchmark runs.

#include <vector>

#include "platform/Math.h"

class SceneNode;

namespace crowd_scene {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kAgents = 100;
// Frames walked before measuring, so the agents are spread out and under way.
constexpr int kWarmFrames = 600;

// Creates the floor and the obstacles as colliders of the current world.
void BuildLevel();
// A strip of floor along one side of the level, 8 m wide, made inactive: an area to open.
SceneNode& BuildClosedArea();

// The spot agent `agent` starts on, and the one it heads for on leg `leg` (0 is the first
// destination); a round repeats.
Vec3 StartOf(int agent);
Vec3 DestinationOf(int agent, int leg);
// Every spot of agent `agent`'s round, its start first.
std::vector<Vec3> RoundOf(int agent);

}  // namespace crowd_scene
