/*
 * Ties a component to the current world's scene and routine scheduler. A component without a scene
 * slot can change its enabled flag or be destroyed without touching a world.
 */
#include "platform/Component.h"

#include "engine/core/ObjectRecords.h"
#include "engine/core/World.h"
#include "platform/SceneNode.h"

Component::Component(const Component& other) : Object(other), _enabled(other._enabled) {}

Component::~Component() {
    if (engine::ObjectRecords::Of(*this).sceneSlot >= 0) {
        engine::World& world = engine::World::Current();
        // StopAllOf reads the routine chain from the object's record, which is still this
        // component's because the Object base is destroyed later.
        world.GetRoutines().StopAllOf(*this);
        world.GetScene().ComponentRemoved(*this);
    }
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (engine::ObjectRecords::Of(*this).sceneSlot >= 0)
        engine::World::Current().GetScene().ComponentEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    return engine::ObjectRecords::Of(*this).live;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The routine runs up to its first suspension before this returns; on an inactive node it is
    // destroyed instead and the handle is empty.
    return engine::World::Current().GetRoutines().Start(*this, routine.Release());
}

void Component::StopRoutine(RoutineHandle handle) {
    // Passing `this` makes the scheduler ignore a handle to another component's routine.
    engine::World::Current().GetRoutines().Stop(handle, this);
}

void Component::StopAllRoutines() {
    engine::World::Current().GetRoutines().StopAllOf(*this);
}

void Component::Fields(FieldVisitor& visitor) {
    (void)visitor;
}

void Component::EachFrame() {
    engine::World::Current().GetScene().LeaveEachFrame(*this);
}

void Component::LateFrame() {
    engine::World::Current().GetScene().LeaveLateFrame(*this);
}
