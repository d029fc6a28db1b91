#pragma once
// The gizmo canvas of one frame: the spheres the editor aids asked for, drawn as wireframes
// over the scene while the debug panel shows gizmos.

#include <vector>

#include "platform/Gizmos.h"

namespace frontend {

struct GizmoSphere {
    float centreRadius[4];
    float color[4];
};

class GizmoSpheres final : public GizmoCanvas {
public:
    void SolidSphere(Vec3 center, float radius, ColorRGBA color) override;
    void Clear() { _spheres.clear(); }
    const std::vector<GizmoSphere>& Spheres() const { return _spheres; }

private:
    std::vector<GizmoSphere> _spheres;
};

}  // namespace frontend
