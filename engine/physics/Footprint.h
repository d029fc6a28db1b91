#pragma once
// A shape seen from above, in the ground plane: a rectangle for a box, a circle for a sphere
// or an upright capsule. The character motor stands on the footprints of floors and is kept
// out of the footprints of walls. Points are (x, z) of the world, held as Vec2 {x, y = z}.

#include <array>

#include "engine/physics/WorldShape.h"
#include "platform/Math.h"

namespace engine {

class Footprint {
public:
    static Footprint Of(const WorldShape& shape);

    // Inside or on the edge.
    bool Contains(Vec2 point) const;
    // The point of the footprint nearest to `point` (itself when inside).
    Vec2 ClosestPoint(Vec2 point) const;
    // The shortest move that takes a circle at `point` out of the footprint; zero when apart.
    Vec2 PushOut(Vec2 point, float radius) const;
    // A rectangle's corners in order round it; false for a circle.
    bool Corners(std::array<Vec2, 4>& corners) const;

private:
    // Rectangle coordinates of a point: along each unit axis from the centre.
    Vec2 Local(Vec2 point) const;
    Vec2 World(Vec2 local) const;

    Vec2 _center;
    bool _round = false;
    float _radius = 0;                // circle
    Vec2 _axisU{1, 0}, _axisV{0, 1};  // rectangle
    float _halfU = 0, _halfV = 0;
};

}  // namespace engine
