#pragma once
// A component lives on one scene node and is driven by the lifecycle moments:
//
//   Created    once, when it first exists with its node active in the hierarchy
//   Enabled    each time it becomes enabled with its node active (first right after Created)
//   Started    once, before its first EachFrame, after the Created and Enabled of everything
//              instantiated in the same frame
//   EachFrame, LateFrame        every frame, LateFrame after every EachFrame
//   TriggerEntered/Exited       in the physics step, when a trigger and a solid collider of
//                               this node and another start or stop overlapping
//   Disabled   when it is disabled or its node deactivated, and before it is destroyed
//   Destroyed  once, when it is removed
//   Quitting, Paused(flag)      application moments
//
// Deactivating the node stops the component's routines; disabling the component alone
// leaves them running.

#include <cstdint>
#include <memory>

#include "platform/Object.h"
#include "platform/Routine.h"

class SceneNode;
class Collider;
class FieldVisitor;
namespace engine {
class SceneGraph;
class RoutineScheduler;
}  // namespace engine

class Component : public Object {
public:
    Component() = default;
    // Copies made when a template is instantiated take the authored state only.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    SceneNode& Node() const { return *_node; }
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Runs the routine at once up to its first wait. A routine cannot start on a component
    // whose node is inactive: that is logged and the routine is dropped.
    RoutineHandle StartRoutine(Routine routine);
    // Stops one routine of this component; a handle that has ended changes nothing.
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // The authored fields, declared once for loading, saving, copying and remapping.
    virtual void Fields(FieldVisitor& visitor);

    // Lifecycle moments, called by the engine only.
    virtual void Created() {}
    virtual void Enabled() {}
    virtual void Started() {}
    // The defaults take the component off the per-frame lists at their first call, so only
    // components that override them cost anything per frame. Overrides must not call them.
    virtual void EachFrame();
    virtual void LateFrame();
    virtual void TriggerEntered(Collider& other) { (void)other; }
    virtual void TriggerExited(Collider& other) { (void)other; }
    virtual void Disabled() {}
    virtual void Destroyed() {}
    virtual void Quitting() {}
    virtual void Paused(bool paused) { (void)paused; }

private:
    friend class SceneNode;
    friend class engine::SceneGraph;
    friend class engine::RoutineScheduler;
    using CloneFn = std::unique_ptr<Component> (*)(const Component&);

    SceneNode* _node = nullptr;
    CloneFn _clone = nullptr;
    bool _enabled = true;
    // Engine bookkeeping; none of it is copied.
    bool _created = false;
    bool _live = false;  // Enabled delivered and not yet Disabled
    bool _started = false;
    bool _startQueued = false;
    bool _destroyQueued = false;
    bool _wantsEachFrame = true;
    bool _wantsLateFrame = true;
    std::int32_t _eachFrameSlot = -1;
    std::int32_t _lateFrameSlot = -1;
    std::int32_t _sceneSlot = -1;
    std::uint32_t _firstRoutine = 0;  // head of this component's routine records
};
