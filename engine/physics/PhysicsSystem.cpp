/*
 * Keeps a slot for each enabled collider and runs the fixed step over those slots. _bodyOfObject
 * leads from a collider to its slot, and the slot's serial lets events outlive the collider they
 * name. Within a step, Measure raises a body's `moved` flag, and FindOverlaps uses it with
 * _gridStale to decide which pairs must be tested again and which can be carried over. Delivery
 * comes last because handlers may change the membership.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

#include "engine/physics/ShapeOverlap.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"

namespace engine {
PhysicsSystem::PhysicsSystem(float cellSize) : _grid(cellSize) {
    // Whatever was enabled before the physics arrived joins now.
    for (Component* c : Scene::AllActiveComponents()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* collider = dynamic_cast<Collider*>(c)) Add(*collider);
        if (auto* motor = dynamic_cast<CharacterMotor*>(c)) Add(*motor);
    }
}

PhysicsSystem::~PhysicsSystem() = default;

// --- membership

std::int32_t& PhysicsSystem::BodySlotOf(const Collider& collider) {
    const std::uint32_t index = collider.Id().index;
    // New entries start at -1, so a collider not seen before reads as not joined. Growing the
    // table invalidates references returned earlier.
    if (_bodyOfObject.size() <= index) _bodyOfObject.resize(index + 1, -1);
    return _bodyOfObject[index];
}

void PhysicsSystem::Add(Collider& collider) {
    // A second Add of a joined collider must not take another slot, since only one could be found
    // again by Remove.
    if (BodySlotOf(collider) >= 0) return;
    std::uint32_t slot;
    if (_freeSlots.empty()) {
        slot = static_cast<std::uint32_t>(_bodies.size());
        _bodies.emplace_back();
    } else {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    }
    PhysicsBody& body = _bodies[slot];
    body.collider = &collider;
    // Add and Remove both count up: a first stay has serial 1, leaving makes it 2 and the next
    // stay 3, so an event noted with 1 no longer matches.
    ++body.serial;
    body.kind = KindOf(collider);
    // A reused slot still holds the last collider's shape; clearing this forces Measure to compute
    // a new one and set `moved`.
    body.measured = false;
    body.gridded = false;
    BodySlotOf(collider) = static_cast<std::int32_t>(slot);
    _gridStale = true;
}

void PhysicsSystem::Remove(Collider& collider) {
    std::int32_t& bodySlot = BodySlotOf(collider);
    if (bodySlot < 0) return;
    auto slot = static_cast<std::uint32_t>(bodySlot);
    bodySlot = -1;
    // The pairs must go before the slot is reused, or its next collider would inherit them.
    _overlaps.Forget(slot);
    PhysicsBody& body = _bodies[slot];
    body.collider = nullptr;
    ++body.serial;
    _freeSlots.push_back(slot);
    _gridStale = true;
}

void PhysicsSystem::Add(CharacterMotor& motor) {
    if (std::find(_motors.begin(), _motors.end(), &motor) == _motors.end()) _motors.push_back(&motor);
}

void PhysicsSystem::Remove(CharacterMotor& motor) {
    std::erase(_motors, &motor);
}

// --- the step

void PhysicsSystem::PhysicsStep(float fixedDeltaTime) {
    MoveMotors(fixedDeltaTime);
    FindOverlaps();
    _overlaps.Commit(_bodies, _events);
    Deliver();
}

void PhysicsSystem::MoveMotors(float deltaTime) {
    if (_motors.empty()) return;
    _solids.clear();
    for (std::uint32_t slot = 0; slot < _bodies.size(); ++slot) {
        PhysicsBody& body = _bodies[slot];
        if (!body.collider || body.collider->isTrigger) continue;
        // If this finds a change, `moved` stays set until FindOverlaps reads it, even when the
        // Measure there finds nothing new.
        body.Measure();
        _solids.push_back(slot);
    }
    _motorNodes.clear();
    for (CharacterMotor* motor : _motors) _motorNodes.push_back(&motor->Node());
    // Moving calls no game code, so the list cannot change meanwhile.
    for (CharacterMotor* motor : _motors) _mover.Step(*motor, deltaTime, _bodies, _solids, _motorNodes);
}

void PhysicsSystem::FindOverlaps() {
    _visitors.clear();
    for (std::uint32_t slot = 0; slot < _bodies.size(); ++slot) {
        PhysicsBody& body = _bodies[slot];
        if (!body.collider) continue;
        // Measured again because the motors have moved since MoveMotors did so.
        body.Measure();
        // A trigger that moved, or a collider that became or stopped being one.
        if (body.collider->isTrigger != body.gridded || (body.moved && body.gridded)) _gridStale = true;
        // Only solids that are not floors visit triggers (see platform/Physics.h); they read
        // `moved` below.
        if (!body.collider->isTrigger && !body.collider->walkable) {
            _visitors.push_back(slot);
        } else {
            // Nothing below reads the flag of these bodies; left set, a trigger that moved once
            // would make the grid stale in every later step.
            body.moved = false;
        }
    }
    // Must be read before the rebuild resets _gridStale, or visitors would keep old pairs although
    // the triggers changed.
    bool triggersStayed = !_gridStale;
    if (_gridStale) {
        _grid.Clear();
        for (std::uint32_t slot = 0; slot < _bodies.size(); ++slot) {
            PhysicsBody& body = _bodies[slot];
            body.gridded = body.collider && body.collider->isTrigger;
            if (body.gridded) _grid.Insert(slot, body.bounds);
        }
        _grid.Build();
        _gridStale = false;
    }
    // The new list starts empty, so a body that is no longer a visitor, such as a wall turned into
    // a floor, loses its pairs and Commit reports them as exits.
    _overlaps.BeginStep();
    for (std::uint32_t slot : _visitors) {
        PhysicsBody& body = _bodies[slot];
        bool stayed = triggersStayed && !body.moved;
        body.moved = false;
        if (stayed) {
            _overlaps.Keep(slot);  // a wall among resting triggers costs nothing
            continue;
        }
        _grid.Query(body.bounds, _candidates);
        for (std::uint32_t t : _candidates) {
            const PhysicsBody& trigger = _bodies[t];
            // Colliders on the same node do not trigger each other.
            if (&trigger.collider->Node() == &body.collider->Node()) continue;
            // The cheap box test comes first and drops candidates that only shared a bucket or a
            // cell.
            if (BoundsOverlap(trigger.bounds, body.bounds) && Overlaps(trigger.shape, body.shape))
                _overlaps.Add(t, slot);
        }
    }
}

bool PhysicsSystem::StillJoined(std::uint32_t slot, std::uint32_t serial) const {
    return _bodies[slot].serial == serial && _bodies[slot].collider;
}

void PhysicsSystem::Deliver() {
    // Handlers may destroy, disable or enable anything, colliders included; an event whose
    // collider left (or left and came back) since the step found it is dropped.
    for (const TriggerEvent& e : _events) {
        if (!StillJoined(e.trigger, e.triggerSerial) || !StillJoined(e.other, e.otherSerial)) continue;
        // The slots may be freed or the body array may grow during the first Notify, so the
        // colliders are held by Ref and checked again before the second.
        Ref<Collider> trigger(_bodies[e.trigger].collider), other(_bodies[e.other].collider);
        Notify(trigger->Node(), other, e.entered);
        if (trigger && other) Notify(other->Node(), trigger, e.entered);
    }
}

void PhysicsSystem::Notify(SceneNode& node, const Ref<Collider>& other, bool entered) {
    // Handlers may add or remove components, so the calls run over a list of Refs taken beforehand
    // instead of the node's live one.
    _recipients.clear();
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) _recipients.emplace_back(&node.ComponentAt(i));
    for (const Ref<Component>& recipient : _recipients) {
        Component* c = recipient.Get();
        Collider* argument = other.Get();
        if (!argument) return;
        if (!c || !c->IsActiveAndEnabled()) continue;
        if (entered) {
            c->TriggerEntered(*argument);
        } else {
            c->TriggerExited(*argument);
        }
    }
}

}  // namespace engine
