#pragma once
// Builds the path grid with Recast: the level's solids are voxelised, the walkable tops are
// eroded by the agent radius and cut around obstacles, and the result becomes one Detour
// navigation-mesh tile.

#include <memory>

#include "platform/Navigation.h"

class dtNavMesh;

namespace engine {

struct LevelGeometry;

struct NavMeshFree {
    void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshFree>;

// The settings with every value outside its limits logged and replaced by its default.
PathGridSettings ValidatedSettings(const PathGridSettings& settings);

// Null when there is no walkable ground or a stage of the build fails; both are logged.
NavMeshPtr BuildNavMesh(const LevelGeometry& geometry, const PathGridSettings& settings);

}  // namespace engine
