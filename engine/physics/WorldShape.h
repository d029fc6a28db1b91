#pragma once
// A collider's shape in world space, taken from its node's world matrix so that the node's
// scale and rotation apply. Everything the physics step measures works on these.

#include <cstdint>

#include "platform/Math.h"
#include "platform/Physics.h"

namespace engine {

enum class ShapeKind : std::uint8_t { Box, Sphere, Capsule };

struct WorldShape {
    ShapeKind kind = ShapeKind::Box;
    Vec3 center{};
    // Box: the three half-extent vectors (perpendicular unless a parent shears).
    Vec3 halfAxes[3]{};
    // Sphere and capsule: the surface lies `radius` around the segment from center - segment
    // to center + segment; a sphere's segment is zero.
    Vec3 segment{};
    float radius = 0;
};

// Everything a world shape is made from: the node's world matrix and the collider's own
// fields. Equal inputs give the same shape, so the step measures again only what changed.
struct ShapeInputs {
    float axes[9];  // the matrix's three axis columns
    Vec3 origin;    // and its translation
    Vec3 center;
    Vec3 dimensions;  // box: size; sphere: (radius, 0, 0); capsule: (radius, height, 0)
    bool operator==(const ShapeInputs&) const = default;
};

ShapeKind KindOf(const Collider& collider);
ShapeInputs InputsOf(const Collider& collider, ShapeKind kind);
WorldShape ShapeFrom(const ShapeInputs& inputs, ShapeKind kind);
WorldShape ShapeOf(const Collider& collider);
Bounds BoundsOf(const WorldShape& shape);
inline bool BoundsOverlap(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
           a.min.z <= b.max.z && b.min.z <= a.max.z;
}

}  // namespace engine
