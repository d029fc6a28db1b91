/*
 * Packs each requested sphere into eight floats and appends it to the frame's list.
 */
#include "frontend/core/GizmoSpheres.h"

namespace frontend {

void GizmoSpheres::SolidSphere(Vec3 center, float radius, ColorRGBA color) {
    _spheres.push_back({{center.x, center.y, center.z, radius}, {color.r, color.g, color.b, color.a}});
}

}  // namespace frontend
