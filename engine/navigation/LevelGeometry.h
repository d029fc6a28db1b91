#pragma once
// The solids of the active scene, as the grid builder reads them: every solid collider as a
// closed box of triangles (oriented with its node for box colliders, the world bounds for
// the other shapes), plus the footprint of every obstacle.

#include <vector>

namespace engine {

struct LevelGeometry {
    // An obstacle's outline seen from above (x, y, z per point, convex) and its height range.
    struct Obstacle {
        std::vector<float> outline;
        float bottom = 0;
        float top = 0;
    };

    std::vector<float> vertices;           // x, y, z per vertex
    std::vector<int> triangles;            // three vertex indices per triangle, outward facing
    std::vector<unsigned char> fromFloor;  // per triangle: 1 when its collider is walkable
    std::vector<Obstacle> obstacles;

    bool HasFloor() const;

    // Reads the lists anew from the scene: enabled solid colliders of active nodes, except
    // those of agents, of characters and of nodes marked PathGridExclude. A collider whose
    // pose is not finite is logged and left out. The lists keep their capacity, so a grid
    // rebuilt from a kept geometry (a collect area opened) reads the scene without allocating.
    void ReadScene();
};

}  // namespace engine
