#pragma once
// The scene of one world: owns the root nodes, delivers the lifecycle moments and keeps the
// per-frame lists. Hooks may change the tree while it is being visited, so every visit works
// on a snapshot of Refs and re-checks each object before calling it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Prefetch.h"
#include "engine/core/ReferenceRemapper.h"
#include "engine/core/SceneNodeAccess.h"
#include "engine/core/ScratchStack.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneNode.h"
#include "platform/Template.h"
#include "platform/detail/PoseLanes.h"

namespace engine {

struct ObjectRecord;
class RoutineScheduler;
class WorldSystem;

class SceneGraph {
public:
    SceneGraph(RoutineScheduler& routines, const std::vector<std::unique_ptr<WorldSystem>>& systems);
    ~SceneGraph();
    SceneGraph(const SceneGraph&) = delete;
    SceneGraph& operator=(const SceneGraph&) = delete;

    SceneNode& CreateNode(std::string name, SceneNode* parent);
    SceneNode& Instantiate(const Template& blueprint, SceneNode* parent, const Vec3* position,
                           const Quat* rotation);
    void Destroy(Object& object);
    void DestroyImmediate(SceneNode& node);
    void DestroyImmediate(Component& component);
    // Destroys every node, survivors included (world teardown).
    void DestroyAll();
    // Destroys every root node not marked to survive a scene load.
    void DestroyForSceneLoad();

    // For the engine's pose loops over nodes scattered on the heap: asks for the cache line a
    // pose write touches (the local position, the dirty flags, the parent and the children) a
    // few items ahead.
    static void PrefetchPoseForWrite(const SceneNode& node) { Prefetch(Access::PoseWriteLine(node)); }

    // Points on four lanes (the fourth ignored), for the engine's pose loops.
    using PoseLanes = detail::PoseLanes;

    // SceneNode::SetPosition for a loop over many nodes, as the tween phase runs. Siblings come
    // one after another (the boxes of one stack), so the parent's world-to-local turn is kept from
    // one write to the next for as long as no write can have moved that parent: only marking a
    // node with children dirty can (a clean parent has clean ancestors), so the turn survives
    // writes to leaves and to dirty nodes. Anything else that may touch poses in between (game
    // code, other setters) must be followed by Forget.
    class PositionWriter {
    public:
        void Write(SceneNode& node, PoseLanes world) {
            PoseLanes local = world;
            if (const SceneNode* parent = node.Parent()) {
                if (parent != _parent) {
                    _turn = Access::TakeWorldToLocal(*parent);
                    _parent = parent;
                }
                local = _turn.Turn(world);
            }
            if (Access::WriteLocalPosition(node, detail::ToVec3(local))) Forget();
        }
        void Forget() { _parent = nullptr; }

    private:
        const SceneNode* _parent = nullptr;
        detail::WorldToLocal _turn{};
    };

    // Lifecycle entry points used by SceneNode and Component.
    void ActiveChanged(SceneNode& node, bool wasActiveInHierarchy);
    void Reparented(SceneNode& node);
    void ComponentAttached(Component& component);
    void ComponentEnabledChanged(Component& component);
    void ComponentRemoved(Component& component);
    void TakeOffFrameLists(Component& component);
    void PutOnFrameLists(Component& component);
    // For good: what the base EachFrame and LateFrame ask, so the loops never check for it.
    void LeaveEachFrame(Component& component);
    void LeaveLateFrame(Component& component);

    // Frame phases.
    void RunPendingStarts();
    void RunEachFrame();
    void RunLateFrame();
    void RunDestroyQueue();
    void DispatchQuitting();
    void DispatchPaused(bool paused);

    void RequestSceneLoad(int index) { _pendingSceneLoad = index; }
    void MarkSurvivor(SceneNode& root) { Access::MarkSurvivor(root); }
    int TakePendingSceneLoad();

    std::vector<Component*> ActiveComponents() const;
    void VisitActiveComponents(bool (*visit)(Component& component, void* context), void* context) const;
    std::vector<SceneNode*> NodesWithTag(std::string_view tag) const;
    // The first of NodesWithTag, found by walking the tree in place.
    SceneNode* FirstNodeWithTag(std::string_view tag) const;
    std::vector<SceneNode*> Roots() const;
    void AdoptRoot(std::unique_ptr<SceneNode> node);
    std::unique_ptr<SceneNode> ReleaseFromOwner(SceneNode& node);

private:
    using Access = detail::SceneNodeAccess;
    using Components = ScratchStack<Component*>::Span;
    using Nodes = ScratchStack<SceneNode*>::Span;
    using ComponentRefs = ScratchStack<Ref<Component>>::Span;
    using NodeRefs = ScratchStack<Ref<SceneNode>>::Span;

    // Copies a blueprint node with its components and children, noting each copy's id.
    static std::unique_ptr<SceneNode> CopyTree(const SceneNode& source, SceneNode* parent, ObjectIdRemap& map,
                                               Components& copies);
    void Activate(SceneNode& node);
    void Deactivate(SceneNode& node);
    void EnterLive(Component& c);
    void LeaveLive(Component& c);
    void QueueStart(Component& c);
    void DestroyNow(SceneNode& node);
    void DestroyNow(Component& component);
    template <class Out>
    static void CollectSubtree(SceneNode& node, Out& out, bool activeOnly);
    static SceneNode* FirstActiveWithTag(SceneNode& node, std::string_view tag);
    // The list that owns a node under `parent`: its children, or the roots.
    Access::Children& OwnerOf(SceneNode* parent);
    static void RefsOf(const Nodes& nodes, ComponentRefs& out);
    void Compact(std::vector<Component*>& list, std::int32_t ObjectRecord::*slot, std::size_t& holes);

    RoutineScheduler& _routines;
    const std::vector<std::unique_ptr<WorldSystem>>& _systems;
    Access::Children _roots;
    // Every component of the scene in creation order; removed ones leave a hole until compaction.
    std::vector<Component*> _components;
    std::vector<Component*> _eachFrame;
    std::vector<Component*> _lateFrame;
    std::size_t _componentHoles = 0, _eachFrameHoles = 0, _lateFrameHoles = 0;
    std::vector<Ref<Component>> _pendingStarts;
    std::vector<ObjectId> _destroyQueue;
    int _pendingSceneLoad = -1;
    // Reused by every visit, so showing, hiding, copying and destroying trees allocate
    // nothing of their own once these have grown.
    ScratchStack<SceneNode*> _nodeScratch;
    ScratchStack<Component*> _componentScratch;
    ScratchStack<Ref<Component>> _componentRefScratch;
    ScratchStack<Ref<SceneNode>> _nodeRefScratch;
    ObjectIdRemap _remap;
};

}  // namespace engine
