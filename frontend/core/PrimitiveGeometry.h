#pragma once
// The vertices of the primitive meshes. Every primitive is centred on its node and upright
// along local Y, sized like the collider of the same shape with default fields, so a model
// and its collider line up with the same scale:
//
//   Box       1 x 1 x 1
//   Sphere    diameter 1
//   Cylinder  diameter 1, height 2
//   Capsule   diameter 1, height 2 with both rounded ends
//   Cone      base of diameter 1 at y = -0.5, tip at y = 0.5
//   Plane     1 x 1 in XZ at y = 0, facing +Y (floor markings: drawn over what it lies on)
//
// Textures tile once per world unit: each vertex names the two local axes its u and v run
// along, and the shader stretches them by the node's scale on those axes.

#include <cstdint>
#include <vector>

#include "platform/Renderer.h"

namespace frontend {

struct MeshVertex {
    float position[3];
    float normal[3];
    float uv[2];
    float uvAxes[2];  // 0 = local X, 1 = Y, 2 = Z
};

struct PrimitiveGeometry {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;  // triangles, counter-clockwise seen from outside
};

// Composed has no geometry of its own (its parts are drawn); it gives an empty mesh.
PrimitiveGeometry BuildPrimitive(PrimitiveMesh mesh);

// A unit sphere of line segments (pairs of points) for wireframe gizmos.
std::vector<float> BuildWireSphere(int segments);

}  // namespace frontend
