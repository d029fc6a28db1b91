#pragma once
// Builds the path grid with Recast, one tile at a time: the level's solids around a tile are
// voxelised, the walkable tops are eroded by the agent radius and cut around obstacles, and
// the result becomes one tile of a Detour navigation mesh. Tiles lie on a grid fixed in the
// world (tile (0, 0) starts at the world's origin), so a floor that opens beyond the others
// adds tiles without moving any.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Navigation.h"

class dtNavMesh;

namespace engine {

struct LevelGeometry;
class TileMemory;

// A mesh's tiles do not own their data (it is added without DT_TILE_FREE_DATA): it goes back to
// the tile memory it came from when the mesh goes, and when a tile is removed.
struct NavMeshFree {
    TileMemory* tiles = nullptr;
    void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshFree>;

// The settings with every value outside its limits logged and replaced by its default.
PathGridSettings ValidatedSettings(const PathGridSettings& settings);

// How a level's grid is cut into tiles: the cells (coarsened for a level too large for the
// settings' cell size), the tiles' size, and the range of tiles the floors cover.
struct TileLayout {
    float cellSize = 0;
    float cellHeight = 0;
    int tileCells = 0;       // cells along a tile's side
    int borderCells = 0;     // cells each tile also reads around it, so its edges join its neighbours'
    float tileWidth = 0;     // metres
    int minX = 0, minZ = 0;  // the range of tiles, inclusive
    int maxX = -1, maxZ = -1;
    // Two layouts with the same cells and tiles can share a mesh.
    bool SameGrid(const TileLayout& other) const {
        return cellSize == other.cellSize && cellHeight == other.cellHeight && tileCells == other.tileCells;
    }
    int TileCount() const { return (maxX - minX + 1) * (maxZ - minZ + 1); }
};

// False when there is no walkable ground or the level is too large to scan at all (logged).
bool LayOutTiles(const LevelGeometry& geometry, const PathGridSettings& settings, TileLayout& layout);

// An empty mesh with room for `tiles` tiles of the layout, whose tiles' data goes back to
// `memory`; null (logged) without memory.
NavMeshPtr MakeTiledMesh(const TileLayout& layout, int tiles, TileMemory& memory);

// The Detour data of tile (x, z), made with dtAlloc (from a TileMemory in use). Empty when no
// walkable floor lies in the tile; `failed` when a stage of the build failed (logged).
struct TileData {
    unsigned char* data = nullptr;
    int size = 0;
    bool failed = false;
};
// The lists a tile build picks its triangles into, kept from one build to the next.
struct TileScratch {
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
};
TileData BuildTile(const LevelGeometry& geometry, const PathGridSettings& settings, const TileLayout& layout,
                   int x, int z, TileScratch& scratch);

}  // namespace engine
