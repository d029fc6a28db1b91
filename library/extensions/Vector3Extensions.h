#pragma once
// Vector helpers.

#include "platform/Math.h"

class SceneNode;

namespace Vector3Extensions {
// The node's world rotation applied to `vector`: no translation, no scale.
Vec3 LocalToWorld(Vec3 vector, const SceneNode& transform);
// The inverse of the node's world rotation applied to `vector`.
Vec3 WorldToLocal(Vec3 vector, const SceneNode& transform);
// Each coordinate c becomes c + c * r, r drawn uniformly from -jit to +jit of its axis
// (x first, then y, then z).
Vec3 JitterVector(Vec3 vector, float xJit, float yJit, float zJit);
// Every coordinate that is not a number becomes 0.
Vec3 GetNaNSafeVector3(Vec3 vector3);
}  // namespace Vector3Extensions
