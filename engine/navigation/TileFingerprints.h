#pragma once
// What each tile of a grid is built from, boiled down to one number: the triangles and the
// obstacle footprints that reach into the tile or its border. A tile whose number did not
// change between two scans would come out of a build the same, so a rescan rebuilds only the
// tiles whose numbers differ. The numbers are sums, so the order the scene lists its colliders
// in does not matter.

#include <cstdint>
#include <vector>

namespace engine {

struct LevelGeometry;
struct TileLayout;

class TileFingerprints {
public:
    struct Tile {
        int x = 0, z = 0;
        std::uint64_t print = 0;
        bool SamePlace(const Tile& other) const { return x == other.x && z == other.z; }
    };

    // Every tile of the layout that something reaches into, by z then x. The lists keep their
    // capacity.
    void Take(const LevelGeometry& geometry, const TileLayout& layout);
    const std::vector<Tile>& Tiles() const { return _tiles; }
    std::vector<Tile>& Tiles() { return _tiles; }
    void Clear() { _tiles.clear(); }

private:
    std::vector<std::uint64_t> _grid;  // over the layout's range of tiles
    std::vector<Tile> _tiles;
};

}  // namespace engine
