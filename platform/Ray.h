#pragma once
// A ray from a camera through a screen point, and the planes it is cast against (the UI
// canvas plane, the ground plane of a level).

#include "platform/Math.h"

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length

    constexpr Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 normal{0, 1, 0};  // unit length
    float distance = 0;    // signed distance of the plane from the world origin, along -normal

    Plane() = default;
    Plane(Vec3 inNormal, Vec3 inPoint) : normal(inNormal.Normalized()), distance(-Dot(normal, inPoint)) {}

    float SignedDistance(Vec3 point) const { return Dot(normal, point) + distance; }
    // `enter` is the signed distance along the ray at which its line meets the plane, 0 when
    // the ray runs parallel to it. True only when the plane lies ahead of the ray's origin.
    bool Raycast(const Ray& ray, float& enter) const {
        float along = Dot(ray.direction, normal);
        if (std::fabs(along) < 1e-7f) {
            enter = 0;
            return false;
        }
        enter = -SignedDistance(ray.origin) / along;
        return enter > 0;
    }
};
