#pragma once
// What a click in the editor's view hits: a ray cast through the colliders (their shapes as the
// physics step measures them) and the renderers (the box of their primitive mesh at the node's
// pose) of the nodes below a root that are active, nearest first. Also the box around all of
// them, which the view frames when a level opens.

#include <optional>

#include "platform/Physics.h"
#include "platform/Ray.h"

class SceneNode;

struct PickHit {
    SceneNode* node = nullptr;
    float distance = 0;  // along the ray, in metres
};

// The nearest hit in front of the ray's origin below `root` (itself included); nothing when the
// ray misses everything. A shape the ray starts inside is not hit.
std::optional<PickHit> PickNode(const Ray& ray, SceneNode& root);

// The world box around every collider and renderer below `root`; nothing when there is none.
std::optional<Bounds> ShapeBounds(SceneNode& root);
// The world box around the walkable colliders below `root` (a level's floors): what a level
// is framed by, rather than the roads its trucks come in on.
std::optional<Bounds> FloorBounds(SceneNode& root);
