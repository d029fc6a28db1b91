/*
 * Walks a node's tree, parent before children, growing one shared box by the projected corners of
 * the shapes drawn there. The box becomes a rectangle at the end, or nothing if no corner was
 * added. An inactive node ends the walk for its whole subtree.
 */
#include "frontend/core/ScreenBounds.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/Renderer.h"
#include "platform/RendererPart.h"
#include "platform/SceneNode.h"

namespace frontend {
namespace {

struct Bounds {
    Vec2 min{0, 0}, max{0, 0};
    bool any = false;

    void Add(Vec2 p) {
        // The first point replaces the zero corners; merging with them would stretch the box to
        // the screen's origin.
        min = any ? Vec2{std::min(min.x, p.x), std::min(min.y, p.y)} : p;
        max = any ? Vec2{std::max(max.x, p.x), std::max(max.y, p.y)} : p;
        any = true;
    }
};

bool DrawsItself(const SceneNode& node) {
    if (node.GetComponent<RendererPart>()) return true;
    const Renderer* renderer = node.GetComponent<Renderer>();
    return renderer && renderer->mesh != PrimitiveMesh::Composed;
}

void AddTree(const SceneNode& node, const Camera& camera, Bounds& bounds) {
    if (!node.ActiveInHierarchy()) return;
    if (DrawsItself(node)) {
        for (int corner = 0; corner < 8; ++corner) {
            // Bits 0, 1 and 2 pick the sign of x, y and z: corner 5 is (0.5, -0.5, 0.5).
            const Vec3 local{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
            const Vec3 at = camera.WorldToScreenPoint(node.TransformPoint(local));
            if (at.z > camera.nearClipPlane) bounds.Add({at.x, at.y});
        }
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) AddTree(node.Child(i), camera, bounds);
}

}  // namespace

std::optional<Rect> ScreenBoundsOf(const SceneNode& root, const Camera& camera) {
    Bounds bounds;
    AddTree(root, camera, bounds);
    if (!bounds.any) return std::nullopt;
    return Rect{bounds.min.x, bounds.min.y, bounds.max.x - bounds.min.x, bounds.max.y - bounds.min.y};
}

}  // namespace frontend
