#pragma once
// The pose math of the hot loops, on four float lanes: x, y, z and one that is ignored. The
// same sums in the same order as on three floats, without the shuffles between them. A node's
// inline setters and the engine's pose loops (the tween phase) share it.

#include <cstring>

#include "platform/Math.h"

namespace detail {

using PoseLanes = float __attribute__((vector_size(16)));

inline PoseLanes LoadLanes(const float* four) {
    PoseLanes lanes;
    std::memcpy(&lanes, four, sizeof lanes);
    return lanes;
}
inline PoseLanes ToLanes(Vec3 v) {
    return PoseLanes{v.x, v.y, v.z, 0};
}
inline Vec3 ToVec3(PoseLanes lanes) {
    return {lanes[0], lanes[1], lanes[2]};
}

// What turning a world point into a node's space needs: the world origin of the node and the
// three columns of its world-to-local cache (the inverse rotation with the inverse lossy scale
// folded in).
struct WorldToLocal {
    PoseLanes origin;
    PoseLanes columns[3];

    // `origin` and each column are read as four floats; the fourth is ignored.
    static WorldToLocal Load(const float* origin, const float* columns) {
        return {LoadLanes(origin), {LoadLanes(&columns[0]), LoadLanes(&columns[3]), LoadLanes(&columns[6])}};
    }
    PoseLanes Turn(PoseLanes world) const {
        const PoseLanes d = world - origin;
        return columns[0] * d[0] + columns[1] * d[1] + columns[2] * d[2];
    }
    Vec3 Turn(Vec3 world) const { return ToVec3(Turn(ToLanes(world))); }
};

}  // namespace detail
