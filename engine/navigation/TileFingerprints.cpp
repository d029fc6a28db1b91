/*
 * Take turns a scan of the level into one 64-bit number per tile. It zeroes a grid covering the
 * layout's range, adds the hash of each triangle and obstacle to the cells its bounding box
 * reaches, then lists the non-zero cells with their tile coordinates. Comparing one such list with
 * another is left to the caller.
 */
#include "engine/navigation/TileFingerprints.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/navigation/LevelGeometry.h"
#include "engine/navigation/NavMeshBuilder.h"

namespace engine {
namespace {

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    // splitmix64 of the running value and the next word.
    std::uint64_t z = h + 0x9e3779b97f4a7c15ULL + v;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// The exact bit pattern is hashed, so the smallest move of a vertex counts, and 0.0 differs from
// -0.0.
std::uint64_t Bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

}  // namespace

void TileFingerprints::Take(const LevelGeometry& geometry, const TileLayout& layout) {
    // Both ends are inclusive: minX -2 and maxX 3 give 6 columns, with tile -2 in column 0.
    const int columns = layout.maxX - layout.minX + 1;
    const int rows = layout.maxZ - layout.minZ + 1;
    _grid.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
    const float reach = static_cast<float>(layout.borderCells) * layout.cellSize;
    // Adds `print` to every tile whose bordered square meets x in [lowX, highX], z in [lowZ, highZ].
    const auto spread = [&](float lowX, float lowZ, float highX, float highZ, std::uint64_t print) {
        // A plain cast would round towards zero: with a tile width of 10, -3 lies in tile -1, not
        // 0.
        const auto tileOf = [&](float at) { return static_cast<int>(std::floor(at / layout.tileWidth)); };
        // For a box wholly outside the layout the first index ends up above the last, and the
        // loops add nothing.
        const int x0 = std::max(tileOf(lowX - reach), layout.minX),
                  x1 = std::min(tileOf(highX + reach), layout.maxX);
        const int z0 = std::max(tileOf(lowZ - reach), layout.minZ),
                  z1 = std::min(tileOf(highZ + reach), layout.maxZ);
        // The unsigned sum may wrap. Two identical solids count twice, where an XOR would cancel
        // them out.
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x)
                _grid[static_cast<std::size_t>(z - layout.minZ) * static_cast<std::size_t>(columns) +
                      static_cast<std::size_t>(x - layout.minX)] += print;
    };
    const float* v = geometry.vertices.data();
    for (std::size_t t = 0; t < geometry.triangles.size() / 3; ++t) {
        std::uint64_t print = geometry.fromFloor[t];
        float low[2] = {INFINITY, INFINITY}, high[2] = {-INFINITY, -INFINITY};
        for (std::size_t k = 0; k < 3; ++k) {
            const float* p = &v[static_cast<std::size_t>(geometry.triangles[t * 3 + k]) * 3];
            // Height is hashed although the box ignores it, so a triangle that only rises or sinks
            // still changes its tiles.
            for (int i = 0; i < 3; ++i) print = Mix(print, Bits(p[i]));
            low[0] = std::min(low[0], p[0]);
            low[1] = std::min(low[1], p[2]);
            high[0] = std::max(high[0], p[0]);
            high[1] = std::max(high[1], p[2]);
        }
        spread(low[0], low[1], high[0], high[1], print);
    }
    for (const LevelGeometry::Obstacle& obstacle : geometry.obstacles) {
        std::uint64_t print = Mix(Mix(1, Bits(obstacle.bottom)), Bits(obstacle.top));
        float low[2] = {INFINITY, INFINITY}, high[2] = {-INFINITY, -INFINITY};
        // Outline points are x, y, z triples; an incomplete one at the end is skipped.
        for (std::size_t i = 0; i + 2 < obstacle.outline.size(); i += 3) {
            for (std::size_t k = 0; k < 3; ++k) print = Mix(print, Bits(obstacle.outline[i + k]));
            low[0] = std::min(low[0], obstacle.outline[i]);
            low[1] = std::min(low[1], obstacle.outline[i + 2]);
            high[0] = std::max(high[0], obstacle.outline[i]);
            high[1] = std::max(high[1], obstacle.outline[i + 2]);
        }
        spread(low[0], low[1], high[0], high[1], print);
    }
    _tiles.clear();
    for (int z = 0; z < rows; ++z)
        for (int x = 0; x < columns; ++x)
            if (const std::uint64_t print =
                    _grid[static_cast<std::size_t>(z) * static_cast<std::size_t>(columns) +
                          static_cast<std::size_t>(x)])
                _tiles.push_back({x + layout.minX, z + layout.minZ, print});
}

}  // namespace engine
