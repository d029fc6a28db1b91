/*
 * Turns a box, sphere or capsule collider into a world-space shape, and that shape into an
 * axis-aligned bounding box. The work has two halves: the kind and a plain copy of the inputs are
 * read from the collider, then the shape is computed from that copy alone, so a caller can compare
 * inputs and skip the second half. ShapeOf runs both halves in one go. Nothing here keeps state
 * between calls.
 */
#include "engine/physics/WorldShape.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Assert.h"
#include "platform/SceneNode.h"

namespace engine {
namespace {

Vec3 Abs(Vec3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

}  // namespace

ShapeKind KindOf(const Collider& collider) {
    if (dynamic_cast<const BoxCollider*>(&collider)) return ShapeKind::Box;
    if (dynamic_cast<const SphereCollider*>(&collider)) return ShapeKind::Sphere;
    PY_ASSERT(dynamic_cast<const CapsuleCollider*>(&collider), "a collider is a box, a sphere or a capsule");
    return ShapeKind::Capsule;
}

// The kind must be the one KindOf gives for this same collider, because the casts below are static
// and check nothing.
ShapeInputs InputsOf(const Collider& collider, ShapeKind kind) {
    const Mat4& m = collider.Node().WorldMatrix();
    ShapeInputs in;
    // A matrix column takes four floats and only the first three belong to the axis, so column 2
    // goes from m[8..10] to axes[6..8].
    for (int c = 0; c < 3; ++c) std::memcpy(&in.axes[c * 3], &m.m[c * 4], 3 * sizeof(float));
    in.origin = {m.m[12], m.m[13], m.m[14]};
    switch (kind) {
        case ShapeKind::Box: {
            const auto& box = static_cast<const BoxCollider&>(collider);
            in.center = box.center;
            in.dimensions = box.size;
            break;
        }
        case ShapeKind::Sphere: {
            const auto& sphere = static_cast<const SphereCollider&>(collider);
            in.center = sphere.center;
            in.dimensions = {sphere.radius, 0, 0};
            break;
        }
        case ShapeKind::Capsule: {
            const auto& capsule = static_cast<const CapsuleCollider&>(collider);
            in.center = capsule.center;
            in.dimensions = {capsule.radius, capsule.height, 0};
            break;
        }
    }
    return in;
}

WorldShape ShapeFrom(const ShapeInputs& in, ShapeKind kind) {
    const Vec3 axis[3] = {{in.axes[0], in.axes[1], in.axes[2]},
                          {in.axes[3], in.axes[4], in.axes[5]},
                          {in.axes[6], in.axes[7], in.axes[8]}};
    WorldShape s;
    s.kind = kind;
    // The axes carry rotation and scale: with an x axis of (2, 0, 0), an origin of (5, 0, 0) and a
    // local center of (1, 0, 0), the world center is (7, 0, 0).
    s.center = in.origin + axis[0] * in.center.x + axis[1] * in.center.y + axis[2] * in.center.z;
    switch (kind) {
        case ShapeKind::Box:
            // A size is a full edge, hence the half, and its sign is dropped. A size of 3 on an
            // axis of length 2 gives a half-extent vector of length 3.
            s.halfAxes[0] = axis[0] * (std::fabs(in.dimensions.x) * 0.5f);
            s.halfAxes[1] = axis[1] * (std::fabs(in.dimensions.y) * 0.5f);
            s.halfAxes[2] = axis[2] * (std::fabs(in.dimensions.z) * 0.5f);
            break;
        case ShapeKind::Sphere:
            // A sphere stays round under uneven scale by following the longest axis: radius 0.5
            // with scales 1, 2 and 3 becomes 1.5.
            s.radius = std::fabs(in.dimensions.x) *
                       std::max({axis[0].Magnitude(), axis[1].Magnitude(), axis[2].Magnitude()});
            break;
        case ShapeKind::Capsule: {
            // The capsule stands along its local y axis, so only the x and z scales widen it. With
            // height 2, radius 0.5 and no scale, the half core is 1 - 0.5 = 0.5.
            s.radius = std::fabs(in.dimensions.x) * std::max(axis[0].Magnitude(), axis[2].Magnitude());
            // A capsule shorter than its two caps is a sphere.
            float halfCore =
                std::max(0.0f, std::fabs(in.dimensions.y) * 0.5f * axis[1].Magnitude() - s.radius);
            s.segment = axis[1].Normalized() * halfCore;
            break;
        }
    }
    return s;
}

WorldShape ShapeOf(const Collider& collider) {
    ShapeKind kind = KindOf(collider);
    return ShapeFrom(InputsOf(collider, kind), kind);
}

Bounds BoundsOf(const WorldShape& s) {
    // Summing the absolute half axes gives the box's farthest reach along each world axis. A box
    // with half size 1 turned 45 degrees about z reaches about 1.41 in x and y. For the round
    // shapes the segment's reach grows by the radius on every side.
    Vec3 extent = s.kind == ShapeKind::Box ? Abs(s.halfAxes[0]) + Abs(s.halfAxes[1]) + Abs(s.halfAxes[2])
                                           : Abs(s.segment) + Vec3{s.radius, s.radius, s.radius};
    return {s.center - extent, s.center + extent};
}

}  // namespace engine
