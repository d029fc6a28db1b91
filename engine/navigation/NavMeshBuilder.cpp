/*
 * Turns the solids of a level into Detour tiles. LayOutTiles settles the cell size and the range
 * of tiles, MakeTiledMesh makes an empty mesh for that layout, and BuildTile takes one tile from
 * triangles through voxels, regions and outlines to packed polygons. The same layout must serve
 * all three, since tile positions are worked out from its tile width and the world's origin. A
 * built tile is a raw block that the caller owns until a mesh holds it; NavMeshFree later returns
 * the blocks to their tile memory. Failures are logged and shown in the return value.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/navigation/FieldCheck.h"
#include "engine/navigation/LevelGeometry.h"
#include "engine/navigation/TileMemory.h"
#include "platform/Log.h"

namespace engine {
namespace {

// A level larger than this many cells is scanned with larger cells: the voxel grid of a
// stray collider far away must not eat the phone's memory.
constexpr double kMaxCells = 2048.0 * 2048.0;
// Detour's default filter passes only polygons that have a flag set, so a polygon left at zero
// would never be found or walked on.
constexpr unsigned short kWalkableFlag = 1;

// Recast's own error lines go to our log.
class RecastLog final : public rcContext {
public:
    // Only the timers are switched off; messages still reach doLog.
    RecastLog() { enableTimer(false); }

protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        // Progress messages are dropped, while warnings are logged as errors along with the real
        // ones.
        if (category == RC_LOG_PROGRESS) return;
        Log::Error("Navigation: " + std::string(message, static_cast<std::size_t>(length)));
    }
};

// The free function is part of the type, so the deleter holds no data, and every early return of
// BuildTile releases the grids made so far.
template <class T, void (*Free)(T*)>
struct RecastFree {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastFree<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, RecastFree<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, RecastFree<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastFree<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, RecastFree<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

constexpr int kTileCells = 32;
// At 12 bits a mesh has 4096 tile slots, which leaves 22 - 12 = 10 bits, or 1024 polygons, for
// each tile.
constexpr int kMostTileBits = 12;
// A 32-bit polygon reference holds the tile, the polygon and a salt of at least 10 bits.
constexpr int kTileAndPolygonBits = 22;

// Only the floors decide the grid's extent: an obstacle is of no interest where there is
// nothing to walk on, nor higher above the top floor than an agent is tall.
void FloorBounds(const LevelGeometry& geometry, const PathGridSettings& settings, float* low, float* high) {
    // The first floor vertex seeds both corners. Without a floor triangle they are never seeded,
    // so LayOutTiles asks HasFloor before it calls.
    bool first = true;
    for (std::size_t t = 0; t < geometry.fromFloor.size(); ++t) {
        if (!geometry.fromFloor[t]) continue;
        for (std::size_t k = 0; k < 3; ++k) {
            const float* v = &geometry.vertices[static_cast<std::size_t>(geometry.triangles[t * 3 + k]) * 3];
            if (first) {
                rcVcopy(low, v);
                rcVcopy(high, v);
                first = false;
            }
            rcVmin(low, v);
            rcVmax(high, v);
        }
    }
    low[1] -= settings.cellHeight;
    high[1] += settings.agentHeight + settings.maxClimb;
}

// The number of bits that can count n slots: 64 gives 6, 65 gives 7, and 1 gives 0.
int Log2Ceiling(int n) {
    int bits = 0;
    while ((1 << bits) < n) ++bits;
    return bits;
}

// Recast's settings for one tile, with its border.
rcConfig TileConfig(const PathGridSettings& settings, const TileLayout& layout, int x, int z) {
    rcConfig config{};
    config.cs = layout.cellSize;
    config.ch = layout.cellHeight;
    config.tileSize = layout.tileCells;
    config.borderSize = layout.borderCells;
    // The voxel grid is wider than the tile: 32 cells with a border of 6 on both sides make 44
    // cells.
    config.width = config.height = layout.tileCells + 2 * layout.borderCells;
    const float border = static_cast<float>(layout.borderCells) * config.cs;
    // Positions count from the world's origin, so indices may be negative. With tiles 8 m wide and
    // a border of 1.5 m, tile 1 reads from 6.5 to 17.5 m.
    config.bmin[0] = static_cast<float>(x) * layout.tileWidth - border;
    config.bmin[1] = 0;  // the tile's floors decide its height range
    config.bmin[2] = static_cast<float>(z) * layout.tileWidth - border;
    config.bmax[0] = static_cast<float>(x + 1) * layout.tileWidth + border;
    config.bmax[1] = 0;
    config.bmax[2] = static_cast<float>(z + 1) * layout.tileWidth + border;
    config.walkableSlopeAngle = settings.maxSlope;
    // Height and radius round up and climb rounds down, so voxels never promise more room than the
    // agent has. With cells 0.2 m high, a height of 1.9 m becomes 10 cells and a climb of 0.5 m
    // becomes 2.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.maxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    // Recast's usual shape parameters, in cells: edges up to 12 m, regions of at least
    // 8 x 8 cells, and regions under 20 x 20 cells merged into their neighbours.
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    // Detour refuses polygons with more corners than this when the tile is packed.
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // These two are in metres: heights are sampled every six cells and may be off by one cell
    // height.
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;
    return config;
}

// Compares x and z only, because the tile's height range is not known until its floors are
// gathered. The box includes the border, and touching it counts.
bool Overlaps(const float* low, const float* high, const rcConfig& config) {
    return low[0] <= config.bmax[0] && high[0] >= config.bmin[0] && low[2] <= config.bmax[2] &&
           high[2] >= config.bmin[2];
}

// Gives an empty result that is marked as failed, which lets BuildWhole tell a broken build from a
// tile that merely has no floor.
TileData TileFailed(const char* stage) {
    Log::Error(std::string("Navigation: building the path grid failed while ") + stage +
               "; that part of the path grid is empty");
    return {.failed = true};
}

}  // namespace

// The tiles' blocks go back first, because the list that points to them dies with the mesh.
void NavMeshFree::operator()(dtNavMesh* mesh) const {
    // Through a const mesh the call picks Detour's public getTile; the other overload is private.
    const dtNavMesh& held = *mesh;
    for (int i = 0; i < held.getMaxTiles(); ++i)
        if (const dtMeshTile* tile = held.getTile(i); tile->header) tiles->Release(tile->data);
    dtFreeNavMesh(mesh);
}

// Works on a copy and takes its fallbacks from default settings, one field at a time, so one bad
// value does not discard the others.
PathGridSettings ValidatedSettings(const PathGridSettings& settings) {
    const PathGridSettings d;
    PathGridSettings s = settings;
    auto check = [](float& value, bool ok, float fallback, std::string_view field, std::string_view limit) {
        value = CheckedField(value, ok, fallback, "path grid", "", field, limit);
    };
    check(s.cellSize, IsPositive(s.cellSize), d.cellSize, "cellSize", "> 0");
    check(s.cellHeight, IsPositive(s.cellHeight), d.cellHeight, "cellHeight", "> 0");
    check(s.agentRadius, IsNotNegative(s.agentRadius), d.agentRadius, "agentRadius", ">= 0");
    check(s.agentHeight, IsPositive(s.agentHeight), d.agentHeight, "agentHeight", "> 0");
    check(s.maxClimb, IsNotNegative(s.maxClimb), d.maxClimb, "maxClimb", ">= 0");
    // A NaN fails both comparisons and so gets the default too.
    check(s.maxSlope, s.maxSlope >= 0 && s.maxSlope <= 89, d.maxSlope, "maxSlope", "between 0 and 89");
    return s;
}

bool LayOutTiles(const LevelGeometry& geometry, const PathGridSettings& settings, TileLayout& layout) {
    if (!geometry.HasFloor()) {
        Log::Error("Navigation: no walkable collider is active; the path grid is empty");
        return false;
    }
    float low[3] = {}, high[3] = {};
    FloorBounds(geometry, settings, low, high);
    // The area is computed in double, since the product of two large float extents could overflow
    // a float.
    const double width = static_cast<double>(high[0]) - low[0];
    const double depth = static_cast<double>(high[2]) - low[2];
    const double cells = width * depth / (static_cast<double>(settings.cellSize) * settings.cellSize);
    layout = TileLayout{};
    layout.cellSize = settings.cellSize;
    if (cells > kMaxCells) {
        // Picks the cell size that just meets the limit, plus one percent against rounding. A
        // floor of 1000 x 1000 m at 0.25 m would need 16 million cells; 1000 / 2048 * 1.01 gives
        // cells of about 0.493 m and some 4.11 million of them, under the limit of 4.19 million.
        layout.cellSize = static_cast<float>(std::sqrt(width * depth / kMaxCells) * 1.01);
        Log::Error("Navigation: the level spans " + LogNumber(static_cast<float>(width)) + " x " +
                   LogNumber(static_cast<float>(depth)) + " m, too much for cellSize " +
                   LogNumber(settings.cellSize) + "; scanning with cellSize " + LogNumber(layout.cellSize));
        // Stops before the tile range is worked out: with a cell size that is not finite, the
        // divisions and casts to int below would mean nothing.
        if (!std::isfinite(layout.cellSize)) {
            Log::Error(
                "Navigation: building the path grid failed while sizing the voxel grid; the path grid is empty");
            return false;
        }
    }
    layout.cellHeight = settings.cellHeight;
    layout.tileCells = kTileCells;
    // Erosion also eats inwards from the edge of the voxel grid, so the border must be wider than
    // the agent radius. A radius of 0.6 m with cells of 0.25 m gives 3 + 3 = 6 cells.
    layout.borderCells = static_cast<int>(std::ceil(settings.agentRadius / layout.cellSize)) + 3;
    layout.tileWidth = static_cast<float>(kTileCells) * layout.cellSize;
    // Rounds down rather than towards zero: with tiles 8 m wide, a floor starting at -1 m lies in
    // tile -1, where a plain cast would say 0.
    layout.minX = static_cast<int>(std::floor(low[0] / layout.tileWidth));
    layout.minZ = static_cast<int>(std::floor(low[2] / layout.tileWidth));
    layout.maxX = static_cast<int>(std::floor(high[0] / layout.tileWidth));
    layout.maxZ = static_cast<int>(std::floor(high[2] / layout.tileWidth));
    return true;
}

NavMeshPtr MakeTiledMesh(const TileLayout& layout, int tiles, TileMemory& memory) {
    // Tile and polygon bits share 22: 64 tiles take 6 and leave 16, 256 tiles take 8 and leave 14.
    // Above 4096 tiles the mesh has fewer slots than were asked for, and adding a tile to a full
    // mesh fails.
    const int tileBits = std::min(Log2Ceiling(std::max(tiles, 1)), kMostTileBits);
    dtNavMeshParams params{};
    // The origin must stay zero to agree with the positions TileConfig computes. Detour's tile
    // height is the size along z.
    params.orig[0] = params.orig[1] = params.orig[2] = 0;
    params.tileWidth = params.tileHeight = layout.tileWidth;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << std::min(kTileAndPolygonBits - tileBits, 16);
    NavMeshPtr mesh(dtAllocNavMesh(), NavMeshFree{&memory});
    if (!mesh || dtStatusFailed(mesh->init(&params))) {
        Log::Error("Navigation: the path grid cannot be made (out of memory); the path grid is empty");
        return nullptr;
    }
    return mesh;
}

// Narrows the solids step by step, and the order matters: obstacles are cut before erosion so that
// the agent radius also applies around them, and regions need the distance field made just before.
// A tile with no floor, or with nothing left after erosion, returns empty without being marked as
// failed.
TileData BuildTile(const LevelGeometry& geometry, const PathGridSettings& settings, const TileLayout& layout,
                   int x, int z, TileScratch& scratch) {
    RecastLog context;
    rcConfig config = TileConfig(settings, layout, x, z);
    const float* vertices = geometry.vertices.data();
    const int vertexCount = static_cast<int>(geometry.vertices.size() / 3);

    // The triangles around the tile, with their areas: only floors have walkable faces; the
    // faces of obstacles still block.
    std::vector<int>& triangles = scratch.triangles;
    std::vector<unsigned char>& areas = scratch.areas;
    // Clearing keeps the capacity, so later tiles reuse the lists' memory. The two lists run in
    // parallel, one area per kept triangle.
    triangles.clear();
    areas.clear();
    bool floor = false;
    float floorLow = 0, floorHigh = 0;
    for (std::size_t t = 0; t < geometry.triangles.size() / 3; ++t) {
        const int* corners = &geometry.triangles[t * 3];
        float low[3], high[3];
        rcVcopy(low, &vertices[corners[0] * 3]);
        rcVcopy(high, low);
        for (int k = 1; k < 3; ++k) {
            rcVmin(low, &vertices[corners[k] * 3]);
            rcVmax(high, &vertices[corners[k] * 3]);
        }
        if (!Overlaps(low, high, config)) continue;
        triangles.insert(triangles.end(), corners, corners + 3);
        // A triangle starts out unwalkable and is raised only if it belongs to a floor and is no
        // steeper than the slope limit. The others are still voxelised, so they block.
        areas.push_back(RC_NULL_AREA);
        if (!geometry.fromFloor[t]) continue;
        rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices, vertexCount, corners, 1,
                                &areas.back());
        floorLow = floor ? std::min(floorLow, low[1]) : low[1];
        floorHigh = floor ? std::max(floorHigh, high[1]) : high[1];
        floor = true;
    }
    // Nothing to walk on here; an obstacle is of no interest higher above the top floor than
    // an agent is tall.
    if (!floor) return {};
    // Only now is the height range known. Floor colliders from 0 to 3 m, with an agent 2 m tall, a
    // climb of 0.5 m and cells 0.2 m high, give -0.2 to 5.5 m.
    config.bmin[1] = floorLow - settings.cellHeight;
    config.bmax[1] = floorHigh + settings.agentHeight + settings.maxClimb;
    const int triangleCount = static_cast<int>(areas.size());

    Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch))
        return TileFailed("making the voxel grid");
    if (!rcRasterizeTriangles(&context, vertices, vertexCount, triangles.data(), areas.data(), triangleCount,
                              *solid, config.walkableClimb))
        return TileFailed("voxelising the colliders");
    // This filter makes low steps walkable again and would undo the ledge filter's work, so it has
    // to run first. The other two only take walkable spans away.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    CompactHeightfield compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact))
        return TileFailed("compacting the voxel grid");
    // The later stages read the compact grid alone, so the first one is freed here to keep peak
    // memory down.
    solid.reset();

    // A box's faces make it hollow to Recast: the floor inside its footprint would stay
    // walkable, so the whole footprint is cut out before erosion widens the cut.
    for (const LevelGeometry::Obstacle& obstacle : geometry.obstacles) {
        const int points = static_cast<int>(obstacle.outline.size() / 3);
        if (points < 3) continue;
        float low[3], high[3];
        rcVcopy(low, obstacle.outline.data());
        rcVcopy(high, low);
        for (int k = 1; k < points; ++k) {
            rcVmin(low, &obstacle.outline[static_cast<std::size_t>(k) * 3]);
            rcVmax(high, &obstacle.outline[static_cast<std::size_t>(k) * 3]);
        }
        if (!Overlaps(low, high, config)) continue;
        // The cut starts one cell lower, so that the floor an obstacle stands on, at the very
        // height of its base, is not missed through rounding.
        rcMarkConvexPolyArea(&context, obstacle.outline.data(), points, obstacle.bottom - config.ch,
                             obstacle.top, RC_NULL_AREA, *compact);
    }
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact))
        return TileFailed("keeping the agent radius from walls");
    if (!rcBuildDistanceField(&context, *compact)) return TileFailed("measuring distances to walls");
    // Border cells are kept out of the regions, so neighbouring tiles' polygons meet at the shared
    // edge instead of overlapping.
    if (!rcBuildRegions(&context, *compact, config.borderSize, config.minRegionArea, config.mergeRegionArea))
        return TileFailed("splitting the floor into regions");

    ContourSet contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours))
        return TileFailed("tracing the region outlines");
    if (contours->nconts == 0) return {};
    PolyMesh polygons(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons))
        return TileFailed("making polygons");
    if (polygons->npolys == 0) return {};
    PolyMeshDetail detail(rcAllocPolyMeshDetail());
    // Heights are sampled from the compact grid, which therefore has to live until this point.
    if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail))
        return TileFailed("measuring polygon heights");
    for (int i = 0; i < polygons->npolys; ++i)
        if (polygons->areas[i] == RC_WALKABLE_AREA) polygons->flags[i] = kWalkableFlag;

    dtNavMeshCreateParams params{};
    // These pointers lead into the two meshes above. Packing copies them into one block, so both
    // meshes can go when the function returns.
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour wants these three in metres, not in the cells that Recast was given.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    // Detour's tile y is our z; ReplaceTile looks tiles up by the same pair, always on layer 0.
    params.tileX = x;
    params.tileY = z;
    params.tileLayer = 0;
    // The bounds come from the polygon mesh because Recast has already taken the border off them;
    // those in the config still include it.
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    TileData tile;
    if (!dtCreateNavMeshData(&params, &tile.data, &tile.size))
        return TileFailed("packing the navigation mesh (too many vertices)");
    return tile;
}

}  // namespace engine
