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

#include <cstddef>
#include <memory>

#include "platform/Object.h"
#include "platform/Routine.h"

class SceneNode;
class Collider;
class FieldVisitor;

class Component : public Object {
public:
    Component() = default;
    // Copies made when a template is instantiated take the authored state only.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    // Components live in the engine's block pool (blocks by size class, reused once freed):
    // those made together sit together in memory, and making one does not go to the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* component, std::size_t size) noexcept;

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
    using CloneFn = std::unique_ptr<Component> (*)(const Component&);

    // The engine keeps its bookkeeping of a component (lifecycle, frame lists, routines) on
    // its own side, keyed by the object's id.
    SceneNode* _node = nullptr;
    CloneFn _clone = nullptr;
    bool _enabled = true;
};
