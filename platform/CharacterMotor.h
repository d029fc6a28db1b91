#pragma once
// The character's kinematic motor. The game hands it a move and a look vector; the motor
// moves and turns its node in every physics step until the inputs change.
//
// The node's origin is the character's feet; the body is an upright capsule of `radius` and
// `height` standing on them. Moving, the body slides along solid colliders that are not
// walkable (walls) and is pushed out of any it overlaps; it keeps its feet on the top of the
// walkable colliders (floors) and its whole footprint of `radius` on them: a move that would
// hang the body over the edge is clipped to it, keeping the part along the edge, so a body
// drawn within its radius is never drawn over the edge. A body that stands on no floor at all
// (a scene without floors) moves freely at its height. Colliders on nodes that carry a motor
// are characters, not walls, and never block one another.

#include "platform/Component.h"
#include "platform/Math.h"

class CharacterMotor final : public Component {
public:
    // [m/s, Limit: >= 0] The speed of a move vector of length 1. The velocity is the move
    // vector's horizontal part times maxSpeed, unclamped, so the player's speed factor (above
    // 1 after upgrades) runs faster than this.
    float maxSpeed = 5.0f;
    // [degrees/s] How fast the facing follows the look vector; 0 or less turns at once.
    float turnSpeed = 720.0f;
    // [m, Limit: > 0] The body's radius against walls and floor edges.
    float radius = 0.4f;
    // [m, Limit: > 0] The body's height; walls below its feet (plus a small step) or above
    // its head do not block it.
    float height = 1.8f;

    CharacterMotor() = default;
    // A copy (a template instance) takes the tuning only; it starts with no inputs.
    CharacterMotor(const CharacterMotor& other);

    // `move`: the desired velocity in units of maxSpeed; its vertical part is ignored.
    // `look`: the direction to face; its vertical part is ignored and a zero vector keeps the
    // facing. Non-finite parts count as zero.
    void SetInputs(Vec3 move, Vec3 look);
    Vec3 MoveInput() const { return _move; }
    Vec3 LookInput() const { return _look; }
    // The horizontal unit direction the character faces (the node's forward, flattened).
    Vec3 Forward() const;

    void Fields(FieldVisitor& visitor) override;
    // Joining and leaving the physics step.
    void Enabled() override;
    void Disabled() override;

private:
    Vec3 _move{};
    Vec3 _look{};
};
