#pragma once
// The broadphase: a uniform grid of square cells over the ground plane (x, z), hashed into
// buckets, holding the world boxes of the trigger volumes. The game's triggers lie on floors,
// so columns serve as well as cubes and list each box in fewer cells. It is built whole in one
// pass (a counting sort), which the physics step does whenever a trigger moved, joined or left;
// the arrays keep their size between builds, so a running game allocates nothing here.
//
// A box that would cover too many cells (a floor-sized trigger) is kept on a short list that
// every query sees instead.

#include <cstdint>
#include <vector>

#include "platform/Physics.h"

namespace engine {

class SpatialHash {
public:
    // [m, Limit: > 0] the edge of one cell; about the size of a typical trigger.
    explicit SpatialHash(float cellSize = 2.0f);

    void Clear();
    void Insert(std::uint32_t id, const Bounds& bounds);
    // Sorts the inserted boxes into their buckets; queries are answered after this.
    void Build();
    // Replaces `out` with the ids whose cells meet `bounds`, each once. Ids from colliding
    // buckets may come too: the caller tests the boxes.
    void Query(const Bounds& bounds, std::vector<std::uint32_t>& out);

private:
    struct CellRange {
        std::int32_t minX, minZ, maxX, maxZ;
    };
    struct Entry {
        std::uint32_t hash;
        std::uint32_t id;
    };
    // False when the box covers too many cells, or is not finite, to be gridded.
    bool RangeOf(const Bounds& bounds, CellRange& range) const;
    static std::uint32_t Hash(std::int32_t x, std::int32_t z);
    void Visit(std::uint32_t id, std::vector<std::uint32_t>& out);

    float _inverseCell;
    std::vector<Entry> _entries;
    std::vector<std::uint32_t> _large;        // ids seen by every query
    std::vector<std::uint32_t> _bucketStart;  // per bucket, into _sorted; one past the end last
    std::vector<std::uint32_t> _sorted;       // ids by bucket
    std::uint32_t _mask = 0;
    std::vector<std::uint32_t> _seen;  // per id, the query that last returned it
    std::uint32_t _query = 0;
    std::uint32_t _idLimit = 0;
};

}  // namespace engine
