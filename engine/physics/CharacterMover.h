#pragma once
// Moves and turns one character motor through one physics step against the solid colliders
// of the world: walls push the body out along their surface, so a move into a wall keeps its
// part along the wall, and floors hold the feet at their top and keep the whole body on them:
// a move that would hang the body over an edge is clipped to it, keeping the part along it.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/Footprint.h"
#include "engine/physics/PhysicsBody.h"
#include "platform/CharacterMotor.h"

namespace engine {

class CharacterMover {
public:
    // `solids`: the slots of the solid bodies, measured in this step. `characters`: the nodes
    // of every motor; colliders on them are bodies, not walls.
    void Step(CharacterMotor& motor, float deltaTime, std::span<const PhysicsBody> bodies,
              std::span<const std::uint32_t> solids, std::span<SceneNode* const> characters);

private:
    struct Wall {
        Footprint footprint;
        float bottom, top;
    };
    struct Floor {
        Footprint footprint;
        float top;
    };
    static void Turn(CharacterMotor& motor, float deltaTime);
    void Gather(const CharacterMotor& motor, Vec3 from, Vec3 to, std::span<const PhysicsBody> bodies,
                std::span<const std::uint32_t> solids, std::span<SceneNode* const> characters);
    // Pushes the body at `p` (feet height `feet`) out of the walls it overlaps.
    Vec2 LeaveWalls(Vec2 p, float feet, const CharacterMotor& motor) const;
    // The points where the edges of the gathered floors meet with open ground beside them:
    // inner corners of the floors' outline that the rim points alone could let into the body.
    void FindFloorCorners();
    void AddCornerIfOpen(Vec2 point);
    // Moves the body at `p` back until its whole footprint lies on the floors.
    Vec2 KeepOnFloors(Vec2 p, float radius) const;
    // The point on a floor nearest to `p`: `p` itself when a floor holds it.
    Vec2 NearestOnFloor(Vec2 p) const;
    // The highest floor top under `p`, or false when there is none.
    bool FloorAt(Vec2 p, float& top) const;

    std::vector<Wall> _walls;
    std::vector<Floor> _floors;
    std::vector<Vec2> _floorCorners;
};

}  // namespace engine
