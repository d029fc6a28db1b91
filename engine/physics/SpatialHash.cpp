#include "engine/physics/SpatialHash.h"

#include <algorithm>

#include "engine/core/Assert.h"

namespace engine {
namespace {

// More cells than this and a box goes on the list every query sees.
constexpr float kMaxCellsPerBox = 64;
// Cell coordinates stay well inside int32 (and the world inside float precision).
constexpr float kMaxCoordinate = 1e6f;

// floor() without the library call; the argument is finite and small (see kMaxCoordinate).
std::int32_t Cell(float v) {
    auto i = static_cast<std::int32_t>(v);
    return v < static_cast<float>(i) ? i - 1 : i;
}

}  // namespace

SpatialHash::SpatialHash(float cellSize) : _inverseCell(1.0f / cellSize) {
    PY_ASSERT(cellSize > 0, "the broadphase cell size is positive");
    Build();  // an empty grid answers queries too
}

void SpatialHash::Clear() {
    _entries.clear();
    _large.clear();
    _idLimit = 0;
}

std::uint32_t SpatialHash::Hash(std::int32_t x, std::int32_t z) {
    return (static_cast<std::uint32_t>(x) * 73856093u) ^ (static_cast<std::uint32_t>(z) * 83492791u);
}

bool SpatialHash::RangeOf(const Bounds& b, CellRange& range) const {
    // Written so that NaN fails too.
    bool finite = b.min.x >= -kMaxCoordinate && b.max.x <= kMaxCoordinate && b.min.x <= b.max.x &&
                  b.min.z >= -kMaxCoordinate && b.max.z <= kMaxCoordinate && b.min.z <= b.max.z;
    if (!finite) return false;
    range = {Cell(b.min.x * _inverseCell), Cell(b.min.z * _inverseCell), Cell(b.max.x * _inverseCell),
             Cell(b.max.z * _inverseCell)};
    return static_cast<float>(range.maxX - range.minX + 1) *
               static_cast<float>(range.maxZ - range.minZ + 1) <=
           kMaxCellsPerBox;
}

void SpatialHash::Insert(std::uint32_t id, const Bounds& bounds) {
    _idLimit = std::max(_idLimit, id + 1);
    CellRange r;
    if (!RangeOf(bounds, r)) {
        _large.push_back(id);
        return;
    }
    for (std::int32_t x = r.minX; x <= r.maxX; ++x)
        for (std::int32_t z = r.minZ; z <= r.maxZ; ++z) _entries.push_back({Hash(x, z), id});
}

void SpatialHash::Build() {
    std::size_t buckets = 64;
    while (buckets < _entries.size()) buckets *= 2;
    _mask = static_cast<std::uint32_t>(buckets - 1);
    // Counting sort: sizes, then starts, then place.
    _bucketStart.assign(buckets + 1, 0);
    for (const Entry& e : _entries) ++_bucketStart[(e.hash & _mask) + 1];
    for (std::size_t i = 1; i <= buckets; ++i) _bucketStart[i] += _bucketStart[i - 1];
    _sorted.resize(_entries.size());
    for (const Entry& e : _entries) _sorted[_bucketStart[e.hash & _mask]++] = e.id;
    // Placing moved every start to the next bucket's; shift them back.
    for (std::size_t i = buckets; i > 0; --i) _bucketStart[i] = _bucketStart[i - 1];
    _bucketStart[0] = 0;
    if (_seen.size() < _idLimit) _seen.resize(_idLimit, 0);
}

void SpatialHash::Visit(std::uint32_t id, std::vector<std::uint32_t>& out) {
    if (_seen[id] == _query) return;
    _seen[id] = _query;
    out.push_back(id);
}

void SpatialHash::Query(const Bounds& bounds, std::vector<std::uint32_t>& out) {
    out.clear();
    if (++_query == 0) {  // the stamps wrapped: start them afresh
        std::fill(_seen.begin(), _seen.end(), 0);
        _query = 1;
    }
    for (std::uint32_t id : _large) Visit(id, out);
    CellRange r;
    if (!RangeOf(bounds, r)) {
        // A querier too big for the grid meets everything.
        for (const Entry& e : _entries) Visit(e.id, out);
        return;
    }
    for (std::int32_t x = r.minX; x <= r.maxX; ++x)
        for (std::int32_t z = r.minZ; z <= r.maxZ; ++z) {
            std::uint32_t bucket = Hash(x, z) & _mask;
            for (std::uint32_t i = _bucketStart[bucket]; i < _bucketStart[bucket + 1]; ++i)
                Visit(_sorted[i], out);
        }
}

}  // namespace engine
