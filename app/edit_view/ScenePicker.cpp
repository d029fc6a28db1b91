/*
 * Casts a ray against the shapes found in a node tree, and puts a box around those same shapes.
 * VisitShapes walks the tree and turns colliders and renderers into world shapes; PickNode
 * measures each with HitShape and keeps the nearest, while BoundsOf merges their boxes. The hit
 * functions give the distance along the ray, or infinity for a miss, so results compare with a
 * plain min or less-than. The sphere and capsule formulas need a ray direction of unit length.
 */
#include "app/edit_view/ScenePicker.h"

#include <cmath>
#include <functional>
#include <limits>

#include "engine/physics/WorldShape.h"
#include "platform/Renderer.h"
#include "platform/RendererPart.h"
#include "platform/SceneNode.h"

namespace {

using engine::ShapeKind;
using engine::WorldShape;

constexpr float kNoHit = std::numeric_limits<float>::infinity();

// The half height of each primitive along local Y (PrimitiveGeometry.h gives the sizes); all
// are half a metre across in X and Z.
float HalfHeight(PrimitiveMesh mesh) {
    switch (mesh) {
        case PrimitiveMesh::Cylinder:
        case PrimitiveMesh::Capsule:
            return 1.0f;
        case PrimitiveMesh::Plane:
            return 0.0f;
        default:
            return 0.5f;
    }
}

// The first three matrix columns are the node's local axes with their scale, so each one times the
// mesh's half size is a half axis of the box; elements 12 to 14 are its centre. A cylinder scaled
// by 2 along Y gets a half axis 2 long there (2 * 1).
WorldShape MeshBox(const SceneNode& node, PrimitiveMesh mesh) {
    const Mat4& m = node.WorldMatrix();
    WorldShape box;
    box.kind = ShapeKind::Box;
    box.center = {m.m[12], m.m[13], m.m[14]};
    box.halfAxes[0] = Vec3{m.m[0], m.m[1], m.m[2]} * 0.5f;
    box.halfAxes[1] = Vec3{m.m[4], m.m[5], m.m[6]} * HalfHeight(mesh);
    box.halfAxes[2] = Vec3{m.m[8], m.m[9], m.m[10]} * 0.5f;
    return box;
}

// Slabs along the box's own axes. A flat box (a floor marking) gets a millimetre of thickness,
// so a ray crossing it still meets it.
float HitBox(const Ray& ray, WorldShape box) {
    constexpr float kFlat = 0.001f;
    // An axis with no length has no direction to measure along, so it is rebuilt from the cross
    // product of the other two.
    for (std::size_t i = 0; i < 3; ++i)
        if (box.halfAxes[i].SqrMagnitude() < 1e-12f)
            box.halfAxes[i] =
                Cross(box.halfAxes[(i + 1) % 3], box.halfAxes[(i + 2) % 3]).Normalized() * kFlat;
    float enter = -kNoHit, leave = kNoHit;
    const Vec3 toCenter = box.center - ray.origin;
    for (const Vec3& half : box.halfAxes) {
        const float extent = half.Magnitude();
        if (extent <= 0) return kNoHit;
        const Vec3 axis = half / extent;
        const float e = Dot(axis, toCenter), f = Dot(axis, ray.direction);
        // A ray parallel to this pair of faces never crosses them: it either runs outside and
        // misses, or leaves the other axes to decide.
        if (std::fabs(f) < 1e-7f) {
            if (std::fabs(e) > extent) return kNoHit;
            continue;
        }
        // With the centre 5 ahead along the axis, an extent of 0.5 and f of 1, the ray is between
        // the faces from 4.5 to 5.5. A negative f gives the two in reverse order, hence the swap.
        float t1 = (e - extent) / f, t2 = (e + extent) / f;
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave) return kNoHit;
    }
    // Behind the ray, or the ray starts inside.
    return enter > 0 ? enter : kNoHit;
}

float HitSphere(const Ray& ray, Vec3 center, float radius) {
    const Vec3 oc = ray.origin - center;
    const float b = Dot(oc, ray.direction), c = Dot(oc, oc) - radius * radius;
    if (c <= 0) return kNoHit;  // inside
    const float h = b * b - c;
    if (h < 0) return kNoHit;
    // The smaller root of t * t + 2 * b * t + c = 0, the near side. For a centre 5 straight ahead
    // and a radius of 1, b is -5, c is 24, h is 1 and t is 4.
    const float t = -b - std::sqrt(h);
    return t > 0 ? t : kNoHit;
}

// The capsule around the segment from a to b, as the swept sphere it is.
float HitCapsule(const Ray& ray, Vec3 a, Vec3 b, float radius) {
    const Vec3 ba = b - a, oa = ray.origin - a;
    const float baba = Dot(ba, ba), bard = Dot(ba, ray.direction), baoa = Dot(ba, oa);
    const float rdoa = Dot(ray.direction, oa), oaoa = Dot(oa, oa);
    const float qa = baba - bard * bard;
    // qa falls to zero when the ray runs along the capsule's axis; the division below would then
    // fail, and the end spheres decide alone.
    if (qa > 1e-9f) {
        const float qb = baba * rdoa - baoa * bard, qc = baba * oaoa - baoa * baoa - radius * radius * baba;
        const float h = qb * qb - qa * qc;
        if (h < 0) return kNoHit;
        const float t = (-qb - std::sqrt(h)) / qa;
        // The meeting point's place along the segment, 0 at a and baba at b; between the two the
        // ray meets the round side.
        const float y = baoa + t * bard;
        if (y > 0 && y < baba) return t > 0 ? t : kNoHit;
    }
    // Past either end of the band, the ray meets an end's sphere or nothing.
    return std::min(HitSphere(ray, a, radius), HitSphere(ray, b, radius));
}

float HitShape(const Ray& ray, const WorldShape& shape) {
    switch (shape.kind) {
        case ShapeKind::Box:
            return HitBox(ray, shape);
        case ShapeKind::Sphere:
            return HitSphere(ray, shape.center, shape.radius);
        case ShapeKind::Capsule:
            return HitCapsule(ray, shape.center - shape.segment, shape.center + shape.segment, shape.radius);
    }
    return kNoHit;
}

using ShapeVisit = std::function<void(SceneNode&, const WorldShape&)>;

// Every collider's and renderer's shape on an active node below `node`, handed to `visit`
// (only the walkable colliders' with `floors`).
void VisitShapes(SceneNode& node, const ShapeVisit& visit, bool floors = false) {
    // Stopping here leaves out the whole subtree, not just this node.
    if (!node.ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Component& c = node.ComponentAt(i);
        if (!c.IsEnabled()) continue;
        if (const auto* collider = dynamic_cast<const Collider*>(&c)) {
            if (!floors || collider->walkable) visit(node, engine::ShapeOf(*collider));
        } else if (floors) {
            continue;
        } else if (const auto* renderer = dynamic_cast<const Renderer*>(&c)) {
            if (renderer->mesh != PrimitiveMesh::Composed) visit(node, MeshBox(node, renderer->mesh));
        } else if (const auto* part = dynamic_cast<const RendererPart*>(&c)) {
            visit(node, MeshBox(node, part->mesh));
        }
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) VisitShapes(node.Child(i), visit, floors);
}

std::optional<Bounds> BoundsOf(SceneNode& root, bool floors) {
    std::optional<Bounds> all;
    VisitShapes(
        root,
        [&](SceneNode&, const WorldShape& shape) {
            const Bounds b = engine::BoundsOf(shape);
            // The first shape sets the box; growing one from zero would stretch it to the world's
            // origin.
            if (!all) {
                all = b;
                return;
            }
            all->min = {std::min(all->min.x, b.min.x), std::min(all->min.y, b.min.y),
                        std::min(all->min.z, b.min.z)};
            all->max = {std::max(all->max.x, b.max.x), std::max(all->max.y, b.max.y),
                        std::max(all->max.z, b.max.z)};
        },
        floors);
    return all;
}

}  // namespace

std::optional<PickHit> PickNode(const Ray& ray, SceneNode& root) {
    std::optional<PickHit> nearest;
    VisitShapes(root, [&](SceneNode& node, const WorldShape& shape) {
        const float t = HitShape(ray, shape);
        // The strict comparison keeps the first shape visited on a tie, so a parent wins over its
        // child at the same distance.
        if (t < kNoHit && (!nearest || t < nearest->distance)) nearest = PickHit{&node, t};
    });
    return nearest;
}

std::optional<Bounds> ShapeBounds(SceneNode& root) {
    return BoundsOf(root, false);
}

std::optional<Bounds> FloorBounds(SceneNode& root) {
    return BoundsOf(root, true);
}
