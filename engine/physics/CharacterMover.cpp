#include "engine/physics/CharacterMover.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/SceneNode.h"

namespace engine {
namespace {

// Ledges up to this high are stepped onto, and walls that end below it are stepped over.
constexpr float kStepHeight = 0.3f;
// A step moves the body at most this part of its radius, so it cannot pass through a wall.
constexpr float kSubstepOfRadius = 0.5f;
// Past this many substeps a frame's move is cut short: a frame that long is a stall, and
// a body dragged that far should not sweep the level.
constexpr int kMaxSubsteps = 32;
// Push-outs per substep, out of walls or back onto floors; a corner settles in two or three.
constexpr int kPushPasses = 4;
// A motor authored with no radius still keeps out of walls.
constexpr float kMinRadius = 0.01f;
// Solids this far beyond the body's reach are gathered too, so a wall the body touches at the
// end of its move is already among those it is pushed out of.
constexpr float kGatherMargin = 0.1f;
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
// The body stands on the floors when its centre and these points of its rim do, and no inner
// corner of the floors' outline is nearer than its radius. Between the points the rim may pass
// an edge at a slant by at most 2% of the radius (1 - cos of half their spacing), and an edge
// along x or z not at all.
constexpr int kRimPoints = 16;
// A floor corner is open when ground this far from it diagonally is on no floor.
constexpr float kCornerProbe = 1e-3f;

Vec2 Flat(Vec3 v) {
    return {v.x, v.z};
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Where segments ab and cd cross; false when they do not or run parallel.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec2& crossing) {
    Vec2 ab = b - a, cd = d - c, ac = c - a;
    float denominator = Cross(ab, cd);
    if (std::fabs(denominator) < 1e-9f) return false;
    float t = Cross(ac, cd) / denominator, u = Cross(ac, ab) / denominator;
    if (t < 0 || t > 1 || u < 0 || u > 1) return false;
    crossing = a + ab * t;
    return true;
}

const std::array<Vec2, kRimPoints>& RimDirections() {
    static const std::array<Vec2, kRimPoints> directions = [] {
        std::array<Vec2, kRimPoints> d{};
        for (int i = 0; i < kRimPoints; ++i) {
            float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kRimPoints;
            d[static_cast<std::size_t>(i)] = {std::cos(angle), std::sin(angle)};
        }
        return d;
    }();
    return directions;
}

}  // namespace

void CharacterMover::Turn(CharacterMotor& motor, float deltaTime) {
    Vec3 look = motor.LookInput();
    if (look.x * look.x + look.z * look.z < 1e-12f) return;
    Vec3 forward = motor.Forward();
    float current = std::atan2(forward.x, forward.z) * kDegrees;
    float target = std::atan2(look.x, look.z) * kDegrees;
    float delta = std::remainder(target - current, 360.0f);  // the short way round
    float most = motor.turnSpeed * deltaTime;
    float yaw =
        motor.turnSpeed <= 0 || std::fabs(delta) <= most ? target : current + std::copysign(most, delta);
    motor.Node().SetRotation(Quat::AngleAxis(yaw, Vec3::Up()));
}

void CharacterMover::Gather(const CharacterMotor& motor, Vec3 from, Vec3 to,
                            std::span<const PhysicsBody> bodies, std::span<const std::uint32_t> solids,
                            std::span<SceneNode* const> characters) {
    _walls.clear();
    _floors.clear();
    float reach = motor.radius + kGatherMargin;
    Bounds sweep{{std::min(from.x, to.x) - reach, -INFINITY, std::min(from.z, to.z) - reach},
                 {std::max(from.x, to.x) + reach, INFINITY, std::max(from.z, to.z) + reach}};
    for (std::uint32_t slot : solids) {
        const PhysicsBody& body = bodies[slot];
        const Bounds& b = body.bounds;
        if (!BoundsOverlap(b, sweep)) continue;
        if (std::find(characters.begin(), characters.end(), &body.collider->Node()) != characters.end())
            continue;
        if (body.collider->walkable) {
            // Floors above a step's reach are out of this character's world until it gets there.
            if (b.max.y <= from.y + kStepHeight) _floors.push_back({Footprint::Of(body.shape), b.max.y});
        } else {
            _walls.push_back({Footprint::Of(body.shape), b.min.y, b.max.y});
        }
    }
}

Vec2 CharacterMover::LeaveWalls(Vec2 p, float feet, const CharacterMotor& motor) const {
    float radius = std::max(motor.radius, kMinRadius);
    float low = feet + kStepHeight, high = feet + std::max(motor.height, kStepHeight);
    for (int pass = 0; pass < kPushPasses; ++pass) {
        bool pushed = false;
        for (const Wall& wall : _walls) {
            if (wall.top < low || wall.bottom > high) continue;
            Vec2 push = wall.footprint.PushOut(p, radius);
            if (push.SqrMagnitude() == 0) continue;
            p = p + push;
            pushed = true;
        }
        if (!pushed) break;
    }
    return p;
}

Vec2 CharacterMover::NearestOnFloor(Vec2 p) const {
    Vec2 nearest = p;
    float best = INFINITY;
    for (const Floor& floor : _floors) {
        if (floor.footprint.Contains(p)) return p;
        Vec2 onFloor = floor.footprint.ClosestPoint(p);
        float d = (onFloor - p).SqrMagnitude();
        if (d >= best) continue;
        best = d;
        nearest = onFloor;
    }
    return nearest;
}

void CharacterMover::AddCornerIfOpen(Vec2 point) {
    for (Vec2 probe : {Vec2{kCornerProbe, kCornerProbe}, Vec2{kCornerProbe, -kCornerProbe},
                       Vec2{-kCornerProbe, kCornerProbe}, Vec2{-kCornerProbe, -kCornerProbe}}) {
        float top = 0;
        if (FloorAt(point + probe, top)) continue;
        _floorCorners.push_back(point);
        return;
    }
}

void CharacterMover::FindFloorCorners() {
    _floorCorners.clear();
    std::array<Vec2, 4> a{}, b{};
    for (std::size_t i = 0; i < _floors.size(); ++i) {
        if (!_floors[i].footprint.Corners(a)) continue;
        for (Vec2 corner : a) AddCornerIfOpen(corner);
        // Where the edges of two floors cross, their outline turns inwards.
        for (std::size_t j = i + 1; j < _floors.size(); ++j) {
            if (!_floors[j].footprint.Corners(b)) continue;
            for (std::size_t ea = 0; ea < 4; ++ea)
                for (std::size_t eb = 0; eb < 4; ++eb) {
                    Vec2 crossing;
                    if (SegmentsCross(a[ea], a[(ea + 1) % 4], b[eb], b[(eb + 1) % 4], crossing))
                        AddCornerIfOpen(crossing);
                }
        }
    }
}

Vec2 CharacterMover::KeepOnFloors(Vec2 p, float radius) const {
    for (int pass = 0; pass < kPushPasses; ++pass) {
        bool pushed = false;
        for (int i = -1; i < kRimPoints; ++i) {
            Vec2 point = i < 0 ? p : p + RimDirections()[static_cast<std::size_t>(i)] * radius;
            Vec2 back = NearestOnFloor(point) - point;
            if (back.SqrMagnitude() == 0) continue;
            p = p + back;
            pushed = true;
        }
        // An inner corner of the outline can reach into the body between two rim points; it
        // pushes the body away like a post. Once the rim points are on the floors, outer
        // corners and straight edges are about a radius away or more and push next to nothing.
        for (Vec2 corner : _floorCorners) {
            Vec2 away = p - corner;
            float distance = away.Magnitude();
            if (distance >= radius || distance < 1e-6f) continue;
            p = corner + away * (radius / distance);
            pushed = true;
        }
        if (!pushed) break;
    }
    return p;
}

bool CharacterMover::FloorAt(Vec2 p, float& top) const {
    bool found = false;
    for (const Floor& floor : _floors) {
        if (!floor.footprint.Contains(p) || (found && floor.top <= top)) continue;
        top = floor.top;
        found = true;
    }
    return found;
}

void CharacterMover::Step(CharacterMotor& motor, float deltaTime, std::span<const PhysicsBody> bodies,
                          std::span<const std::uint32_t> solids, std::span<SceneNode* const> characters) {
    Turn(motor, deltaTime);
    SceneNode& node = motor.Node();
    Vec3 start = node.Position();
    Vec3 move = motor.MoveInput() * (motor.maxSpeed * deltaTime);
    Vec2 travel{move.x, move.z};
    Gather(motor, start, start + Vec3{travel.x, 0, travel.y}, bodies, solids, characters);
    FindFloorCorners();

    float radius = std::max(motor.radius, kMinRadius);
    float substepLength = radius * kSubstepOfRadius;
    int substeps =
        std::clamp(static_cast<int>(std::ceil(travel.Magnitude() / substepLength)), 1, kMaxSubsteps);
    Vec2 p = Flat(start);
    float feet = start.y;
    for (int i = 0; i < substeps; ++i) {
        Vec2 q = LeaveWalls(p + travel / static_cast<float>(substeps), feet, motor);
        float top = 0;
        if (!FloorAt(q, top) && !FloorAt(p, top)) {
            p = q;  // standing on no floor: nothing to stay on
            continue;
        }
        // Over an edge, the body is moved back across it, which keeps the move along it.
        q = KeepOnFloors(q, radius);
        if (!FloorAt(q, top)) continue;
        p = q;
        feet = top;
    }
    Vec3 end{p.x, feet, p.y};
    if (!(end == start)) node.SetPosition(end);
}

}  // namespace engine
