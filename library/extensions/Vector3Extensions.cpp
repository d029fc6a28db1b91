/*
 * Rotates, jitters and cleans vectors, each function returning a new one and leaving its input
 * alone.
 */
#include "library/extensions/Vector3Extensions.h"

#include <cmath>

#include "platform/Random.h"
#include "platform/SceneNode.h"

namespace Vector3Extensions {

Vec3 LocalToWorld(Vec3 vector, const SceneNode& transform) {
    return transform.Rotation() * vector;
}

Vec3 WorldToLocal(Vec3 vector, const SceneNode& transform) {
    return transform.Rotation().Inverse() * vector;
}

Vec3 JitterVector(Vec3 vector, float xJit, float yJit, float zJit) {
    // The jitter is relative: x = 10 with xJit = 0.1 ends between 9 and 11, while a coordinate of
    // 0 stays 0.
    float x = vector.x + vector.x * Random::Range(-xJit, xJit);
    float y = vector.y + vector.y * Random::Range(-yJit, yJit);
    float z = vector.z + vector.z * Random::Range(-zJit, zJit);
    return {x, y, z};
}

Vec3 GetNaNSafeVector3(Vec3 vector3) {
    // Infinities pass through unchanged.
    auto safe = [](float c) { return std::isnan(c) ? 0.0f : c; };
    return {safe(vector3.x), safe(vector3.y), safe(vector3.z)};
}

}  // namespace Vector3Extensions
