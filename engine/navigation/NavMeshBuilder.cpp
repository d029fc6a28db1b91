/*
 * Turns the triangles and obstacle footprints of a LevelGeometry into a single-tile Detour mesh.
 * BuildNavMesh derives a Recast configuration from the settings, then runs a fixed chain in which
 * each stage feeds the next: voxels, compact field, regions, contours, polygons, height detail,
 * packed tile. A failing stage logs its name and returns null, while the owning pointers free what
 * was made so far. The settings should have been through ValidatedSettings first, because the
 * configuration divides by the cell sizes.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/navigation/FieldCheck.h"
#include "engine/navigation/LevelGeometry.h"
#include "platform/Log.h"

namespace engine {
namespace {

// A level larger than this many cells is scanned with larger cells: the voxel grid of a
// stray collider far away must not eat the phone's memory.
constexpr double kMaxCells = 2048.0 * 2048.0;
// Detour's default query filter passes a polygon only if it has at least one flag set, so walkable
// polygons need this one to be found at all.
constexpr unsigned short kWalkableFlag = 1;

// Recast's own error lines go to our log.
class RecastLog final : public rcContext {
public:
    RecastLog() { enableTimer(false); }

protected:
    // Progress lines are dropped; warnings and errors both arrive as errors in the log.
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category == RC_LOG_PROGRESS) return;
        Log::Error("Navigation: " + std::string(message, static_cast<std::size_t>(length)));
    }
};

// The free function is part of the type, so each pointer below releases its object through Recast
// on every early return.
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

// The stage has to read on from "failed while"; the null return lets a caller log and leave in one
// statement.
NavMeshPtr Failed(const char* stage) {
    Log::Error(std::string("Navigation: building the path grid failed while ") + stage +
               "; the path grid is empty");
    return nullptr;
}

// Only the floors decide the grid's extent: an obstacle is of no interest where there is
// nothing to walk on, nor higher above the top floor than an agent is tall.
void FloorBounds(const LevelGeometry& geometry, const PathGridSettings& settings, float* low, float* high) {
    // The first floor vertex seeds both corners. Without any floor triangle they would stay as
    // they came in, which is why BuildNavMesh asks HasFloor before it gets here.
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
    // Leaves room for whatever an agent on the top floor could bump into: a floor at y = 3 with
    // agentHeight 2 and maxClimb 0.4 puts the ceiling at 5.4.
    high[1] += settings.agentHeight + settings.maxClimb;
}

// False when the level is too large to scan at all.
bool ConfigFor(const LevelGeometry& geometry, const PathGridSettings& settings, rcConfig& config) {
    config = rcConfig{};
    FloorBounds(geometry, settings, config.bmin, config.bmax);
    const double width = static_cast<double>(config.bmax[0]) - config.bmin[0];
    const double depth = static_cast<double>(config.bmax[2]) - config.bmin[2];
    // Worked out in double, since the product of two long sides over a tiny cell would lose
    // precision or overflow in float.
    const double cells = width * depth / (static_cast<double>(settings.cellSize) * settings.cellSize);
    config.cs = settings.cellSize;
    if (cells > kMaxCells) {
        // Picks the cell size that just meets the limit, plus one percent so rounding the grid
        // size stays under it. A level of 1000 x 1000 m at cellSize 0.1 would need 100 million
        // cells; it gets about 0.493 instead, some 2028 cells a side.
        config.cs = static_cast<float>(std::sqrt(width * depth / kMaxCells) * 1.01);
        Log::Error("Navigation: the level spans " + LogNumber(static_cast<float>(width)) + " x " +
                   LogNumber(static_cast<float>(depth)) + " m, too much for cellSize " +
                   LogNumber(settings.cellSize) + "; scanning with cellSize " + LogNumber(config.cs));
        if (!std::isfinite(config.cs)) return false;
    }
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.maxSlope;
    // Rounding errs towards caution: height and radius go up, climb goes down. With cells 0.2 high
    // and 0.3 wide, an agent 1.7 tall needs 9 cells of headroom, a climb of 0.5 allows 2, and a
    // radius of 0.5 keeps 2 cells from walls.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.maxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    // Recast's usual shape parameters, in cells: edges up to 12 m, regions of at least
    // 8 x 8 cells, and regions under 20 x 20 cells merged into their neighbours.
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    // How far, in cells, a simplified outline may stray from the traced one.
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;
    return true;
}

}  // namespace

// Frees the tile data too, because BuildNavMesh handed it over with DT_TILE_FREE_DATA.
void NavMeshFree::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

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
    // Both comparisons are false for NaN, so it falls back without a separate finiteness test.
    check(s.maxSlope, s.maxSlope >= 0 && s.maxSlope <= 89, d.maxSlope, "maxSlope", "between 0 and 89");
    return s;
}

// Recast's working objects are locals and are gone on return, which lets the caller rewind the
// memory they came from. The mesh comes from Detour's allocator and belongs to the caller.
NavMeshPtr BuildNavMesh(const LevelGeometry& geometry, const PathGridSettings& settings) {
    if (!geometry.HasFloor()) {
        Log::Error("Navigation: no walkable collider is active; the path grid is empty");
        return nullptr;
    }
    RecastLog context;
    rcConfig config;
    if (!ConfigFor(geometry, settings, config)) return Failed("sizing the voxel grid");
    const float* vertices = geometry.vertices.data();
    const int vertexCount = static_cast<int>(geometry.vertices.size() / 3);
    const int* triangles = geometry.triangles.data();
    const int triangleCount = static_cast<int>(geometry.triangles.size() / 3);

    Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch))
        return Failed("making the voxel grid");

    // Only floors have walkable faces; the faces of obstacles still block.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
    // Judges each triangle by the direction of its normal, so the outward winding of the geometry
    // matters: the sides and underside of a floor box stay unwalkable.
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices, vertexCount, triangles,
                            triangleCount, areas.data());
    for (std::size_t i = 0; i < areas.size(); ++i)
        if (!geometry.fromFloor[i]) areas[i] = RC_NULL_AREA;
    if (!rcRasterizeTriangles(&context, vertices, vertexCount, triangles, areas.data(), triangleCount, *solid,
                              config.walkableClimb))
        return Failed("voxelising the colliders");
    // Goes first because it can make spans walkable again, where a low step lies within climbing
    // reach of the floor. The next two only take walkability away, at ledges and under low
    // ceilings, and would be partly undone by it.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    CompactHeightfield compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact))
        return Failed("compacting the voxel grid");
    // The stages from here on read the compact field alone.
    solid.reset();

    // A box's faces make it hollow to Recast: the floor inside its footprint would stay
    // walkable, so the whole footprint is cut out before erosion widens the cut.
    for (const LevelGeometry::Obstacle& obstacle : geometry.obstacles) {
        const int points = static_cast<int>(obstacle.outline.size() / 3);
        // A box flattened to a line seen from above leaves two outline points and no area to cut.
        if (points < 3) continue;
        // Starts one cell lower so the floor an obstacle stands on falls within the range despite
        // voxel rounding. A box hanging well above the floor leaves the ground beneath it uncut.
        rcMarkConvexPolyArea(&context, obstacle.outline.data(), points, obstacle.bottom - config.ch,
                             obstacle.top, RC_NULL_AREA, *compact);
    }
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact))
        return Failed("keeping the agent radius from walls");
    // The regions grow from these distances, so they are measured after the cuts and the erosion
    // have settled what is walkable.
    if (!rcBuildDistanceField(&context, *compact)) return Failed("measuring distances to walls");
    // The border size is 0 because the level is one tile with no neighbours to join.
    if (!rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea))
        return Failed("splitting the floor into regions");

    ContourSet contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours))
        return Failed("tracing the region outlines");
    PolyMesh polygons(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons))
        return Failed("making polygons");
    // Samples heights from the compact field, which therefore has to live until here.
    PolyMeshDetail detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail))
        return Failed("measuring polygon heights");
    // Packing would refuse an empty mesh as well, but its message would wrongly blame too many
    // vertices.
    if (polygons->npolys == 0) {
        Log::Error("Navigation: no floor is wide enough for the agent radius; the path grid is empty");
        return nullptr;
    }
    for (int i = 0; i < polygons->npolys; ++i)
        if (polygons->areas[i] == RC_WALKABLE_AREA) polygons->flags[i] = kWalkableFlag;

    // What is not set below stays zero: no off-mesh links, and a tile at position 0, 0.
    dtNavMeshCreateParams params{};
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
    // Detour wants these three in world units, not in the cell counts of the Recast configuration.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    // Lets nearest-polygon lookups skip most polygons by their bounds.
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    // The packed data is a copy, so the mesh keeps no pointer into Recast's objects. Vertex
    // indices are 16 bits wide, hence the limit in the message.
    if (!dtCreateNavMeshData(&params, &data, &size))
        return Failed("packing the navigation mesh (too many vertices)");
    NavMeshPtr mesh(dtAllocNavMesh());
    // The mesh owns the data only once init succeeds; until then it has to be freed here.
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return Failed("loading the navigation mesh");
    }
    return mesh;
}

}  // namespace engine
