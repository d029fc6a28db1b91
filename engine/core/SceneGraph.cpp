/*
 * Keeps the node trees of one scene and drives the lifecycle of their components. A component goes
 * from created to live to started; going live queues its start, and RunPendingStarts then puts it
 * on the each-frame and late-frame lists. Each component's flags and list slots sit in its
 * ObjectRecord, so the lists and the records must change together. Game hooks may create, disable
 * or destroy objects, so code that goes on after a hook holds Refs and looks at the state again.
 * Destroy only queues an object's id; RunDestroyQueue later takes it apart, and removed components
 * leave null holes until Compact closes them.
 */
#include "engine/core/SceneGraph.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/ObjectRecords.h"
#include "engine/core/ReferenceRemapper.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/WorldSystem.h"

namespace engine {
namespace {
ObjectRecord& RecordOf(const Object& object) {
    return ObjectRecords::Of(object);
}
}  // namespace

// Lists components in node order, then in their order on the node. Callers turn raw nodes into
// Refs here before they run hooks, because a hook may delete a node that a raw pointer still
// names.
void SceneGraph::RefsOf(const Nodes& nodes, ComponentRefs& out) {
    for (std::size_t n = 0; n < nodes.size(); ++n)
        for (std::size_t i = 0; i < nodes[n]->ComponentCount(); ++i) out.push_back(&nodes[n]->ComponentAt(i));
}

// The scheduler and the system list are held by reference and must outlive the graph: the
// destructor still stops routines and notifies systems through them.
SceneGraph::SceneGraph(RoutineScheduler& routines, const std::vector<std::unique_ptr<WorldSystem>>& systems)
    : _routines(routines), _systems(systems) {}

SceneGraph::~SceneGraph() {
    DestroyAll();
}

// --- creation

SceneNode& SceneGraph::CreateNode(std::string name, SceneNode* parent) {
    PY_ASSERT(!parent || !parent->IsInTemplate(),
              "Scene::CreateNode makes scene nodes; use CreateChild in templates");
    std::unique_ptr<SceneNode> node = Access::Create(std::move(name), parent);
    SceneNode& ref = *node;
    // A root counts as active in the hierarchy; a child takes over the state of its parent, so a
    // node made under an inactive parent starts inactive.
    Access::SetActiveInHierarchy(ref, parent ? parent->ActiveInHierarchy() : true);
    OwnerOf(parent).push_back(std::move(node));
    return ref;
}

// Copies a node, its components and then its children, depth first, and notes each old and new id
// in `map`. The copy is neither in an owner list nor registered yet, and its fields still hold the
// ids of the source until the caller remaps them.
std::unique_ptr<SceneNode> SceneGraph::CopyTree(const SceneNode& source, SceneNode* parent,
                                                ObjectIdRemap& map, Components& copies) {
    std::unique_ptr<SceneNode> node = Access::CopyOf(source, parent);
    map.Add(source.Id(), node->Id());
    for (std::size_t i = 0; i < source.ComponentCount(); ++i) {
        const Component& c = source.ComponentAt(i);
        Component& copy = Access::AttachCopyOf(*node, c);
        map.Add(c.Id(), copy.Id());
        copies.push_back(&copy);
    }
    Access::Children& children = Access::ChildrenOf(*node);
    for (const auto& child : Access::ChildrenOf(source))
        children.push_back(CopyTree(*child, node.get(), map, copies));
    return node;
}

SceneNode& SceneGraph::Instantiate(const Template& blueprint, SceneNode* parent, const Vec3* position,
                                   const Quat* rotation) {
    PY_ASSERT(!parent || !parent->IsInTemplate(),
              "templates are instantiated into the scene, not into templates");
    std::unique_ptr<SceneNode> root;
    {
        // Nothing below calls the game, so no nested copy can reuse the table meanwhile.
        _remap.Clear();
        // Fields are remapped only once the whole tree is copied, since a component may refer to a
        // node or component that is copied after it.
        Components copies(_componentScratch);
        root = CopyTree(blueprint.Root(), parent, _remap, copies);
        _remap.Sort();
        ReferenceRemapper remapper(_remap);
        for (std::size_t i = 0; i < copies.size(); ++i) copies[i]->Fields(remapper);
    }

    SceneNode& ref = *root;
    OwnerOf(parent).push_back(std::move(root));
    // The root is placed before activation, so Created and Enabled already see the final position.
    // Without a position, a given rotation is ignored.
    if (position) ref.SetPositionAndRotation(*position, rotation ? *rotation : Quat{});

    // Register in pre-order, the order lifecycle moments visit them.
    {
        Nodes nodes(_nodeScratch);
        CollectSubtree(ref, nodes, false);
        for (std::size_t i = 0; i < nodes.size(); ++i)
            for (std::size_t j = 0; j < nodes[i]->ComponentCount(); ++j) {
                Component& c = nodes[i]->ComponentAt(j);
                RecordOf(c).sceneSlot = static_cast<std::int32_t>(_components.size());
                _components.push_back(&c);
            }
    }
    // Activation comes last: by now the tree is owned and its components are registered, so hooks
    // can find or destroy them.
    if (ref.ActiveSelf() && (!parent || parent->ActiveInHierarchy())) Activate(ref);
    return ref;
}

// Registers a component added to an existing node. On an inactive node it stops there, and Created
// waits until Activate reaches the component.
void SceneGraph::ComponentAttached(Component& c) {
    RecordOf(c).sceneSlot = static_cast<std::int32_t>(_components.size());
    _components.push_back(&c);
    if (!c.Node().ActiveInHierarchy()) return;
    Ref<Component> ref(&c);
    RecordOf(c).created = true;
    c.Created();
    // Created may have destroyed, disabled or already enlivened the component, so each condition
    // is tested after the hook.
    if (ref && ref->IsEnabled() && ref->Node().ActiveInHierarchy() && !RecordOf(*ref).live) EnterLive(*ref);
}

// --- activation

template <class Out>
void SceneGraph::CollectSubtree(SceneNode& node, Out& out, bool activeOnly) {
    out.push_back(&node);
    for (const auto& c : Access::ChildrenOf(node))
        if (!activeOnly || c->ActiveSelf()) CollectSubtree(*c, out, activeOnly);
}

void SceneGraph::Reparented(SceneNode& node) {
    for (const auto& system : _systems) system->NodeReparented(node);
}

// Acts only when the effective state changes. For example, switching a node on under an inactive
// parent gives false before and false after, so no hook runs.
void SceneGraph::ActiveChanged(SceneNode& node, bool wasActiveInHierarchy) {
    bool now = node.ActiveSelf() && (!node.Parent() || node.Parent()->ActiveInHierarchy());
    if (now == wasActiveInHierarchy) return;
    if (now) {
        Activate(node);
    } else {
        Deactivate(node);
    }
}

// Marks the whole active subtree first and runs hooks afterwards, so a hook that looks at another
// node of the subtree sees it active already.
void SceneGraph::Activate(SceneNode& node) {
    ComponentRefs refs(_componentRefScratch);
    {
        Nodes nodes(_nodeScratch);
        CollectSubtree(node, nodes, true);
        for (std::size_t i = 0; i < nodes.size(); ++i) Access::SetActiveInHierarchy(*nodes[i], true);
        RefsOf(nodes, refs);
    }
    for (std::size_t i = 0; i < refs.size(); ++i) {
        const Ref<Component> ref = refs[i];
        Component* c = ref.Get();
        if (!c || !c->Node().ActiveInHierarchy()) continue;  // an earlier hook changed the tree
        if (!RecordOf(*c).created) {
            // Set before the call, so an activation nested inside Created cannot call it a second
            // time. A disabled component on an active node still gets Created; it just does not go
            // live.
            RecordOf(*c).created = true;
            c->Created();
            if (!ref) continue;
        }
        if (c->IsEnabled() && !RecordOf(*c).live && c->Node().ActiveInHierarchy()) EnterLive(*c);
    }
}

void SceneGraph::Deactivate(SceneNode& node) {
    ComponentRefs refs(_componentRefScratch);
    {
        Nodes nodes(_nodeScratch);
        // Children that are switched off themselves were inactive already, so their subtrees are
        // left out.
        CollectSubtree(node, nodes, true);
        for (std::size_t i = 0; i < nodes.size(); ++i) Access::SetActiveInHierarchy(*nodes[i], false);
        RefsOf(nodes, refs);
    }
    for (std::size_t i = 0; i < refs.size(); ++i) {
        const Ref<Component> ref = refs[i];
        if (Component* c = ref.Get()) {
            // An earlier Disabled hook may have switched the node back on; such a component stays
            // live and keeps its routines.
            if (RecordOf(*c).live && !c->Node().ActiveInHierarchy()) LeaveLive(*c);
        }
        // Looked up again because Disabled may have destroyed the component. Routines stop for
        // disabled components too, as they can run without being live.
        if (Component* c = ref.Get(); c && !c->Node().ActiveInHierarchy()) _routines.StopAllOf(*c);
    }
}

void SceneGraph::ComponentEnabledChanged(Component& c) {
    if (!c.Node().ActiveInHierarchy()) return;
    if (c.IsEnabled() && !RecordOf(c).live) {
        EnterLive(c);
    } else if (!c.IsEnabled() && RecordOf(c).live) {
        LeaveLive(c);
    }
}

// `live` is set before Enabled, so a hook that disables the component again goes through LeaveLive
// and clears it; the check after the hook then stops here. A component that started earlier goes
// straight back on the frame lists, at their end.
void SceneGraph::EnterLive(Component& c) {
    RecordOf(c).live = true;
    Ref<Component> ref(&c);
    c.Enabled();
    if (!ref || !RecordOf(*ref).live) return;
    if (RecordOf(*ref).started) {
        PutOnFrameLists(*ref);
    } else {
        QueueStart(*ref);
    }
}

// The flag and lists are settled before Disabled runs, because the hook may destroy `c` and
// nothing may touch it afterwards.
void SceneGraph::LeaveLive(Component& c) {
    RecordOf(c).live = false;
    TakeOffFrameLists(c);
    c.Disabled();
}

namespace {
void AddTo(std::vector<Component*>& list, Component& c, std::int32_t& slot) {
    if (slot >= 0) return;
    slot = static_cast<std::int32_t>(list.size());
    list.push_back(&c);
}
// Leaves a null instead of erasing, so the other components' slots and the index of a running
// frame loop stay valid.
void RemoveFrom(std::vector<Component*>& list, std::int32_t& slot, std::size_t& holes) {
    if (slot < 0) return;
    list[static_cast<std::size_t>(slot)] = nullptr;
    slot = -1;
    ++holes;
}
}  // namespace

void SceneGraph::PutOnFrameLists(Component& c) {
    if (RecordOf(c).wantsEachFrame) AddTo(_eachFrame, c, RecordOf(c).eachFrameSlot);
    if (RecordOf(c).wantsLateFrame) AddTo(_lateFrame, c, RecordOf(c).lateFrameSlot);
}

void SceneGraph::TakeOffFrameLists(Component& c) {
    RemoveFrom(_eachFrame, RecordOf(c).eachFrameSlot, _eachFrameHoles);
    RemoveFrom(_lateFrame, RecordOf(c).lateFrameSlot, _lateFrameHoles);
}

// Clearing the wish as well keeps PutOnFrameLists from adding the component again when it is next
// enabled.
void SceneGraph::LeaveEachFrame(Component& c) {
    RecordOf(c).wantsEachFrame = false;
    RemoveFrom(_eachFrame, RecordOf(c).eachFrameSlot, _eachFrameHoles);
}

void SceneGraph::LeaveLateFrame(Component& c) {
    RecordOf(c).wantsLateFrame = false;
    RemoveFrom(_lateFrame, RecordOf(c).lateFrameSlot, _lateFrameHoles);
}

void SceneGraph::QueueStart(Component& c) {
    if (RecordOf(c).startQueued || RecordOf(c).started) return;
    RecordOf(c).startQueued = true;
    _pendingStarts.emplace_back(&c);
}

// --- frame phases

void SceneGraph::RunPendingStarts() {
    // Started may instantiate more; those start in this same pass.
    for (std::size_t i = 0; i < _pendingStarts.size(); ++i) {
        // Copied out of the vector, since Started may queue more components and make the vector
        // reallocate.
        Ref<Component> ref = _pendingStarts[i];
        Component* c = ref.Get();
        if (!c) continue;
        // Cleared even if the component is no longer live: one disabled before its start drops out
        // here and can be queued again when it is next enabled.
        RecordOf(*c).startQueued = false;
        if (!RecordOf(*c).live || RecordOf(*c).started) continue;
        RecordOf(*c).started = true;
        c->Started();
        if (ref && RecordOf(*ref).live) PutOnFrameLists(*ref);
    }
    _pendingStarts.clear();
}

// Closes the holes in order and rewrites the moved slots. With [A, null, B], A keeps slot 0, B
// moves from 2 to 1 and the list shrinks to two. It must not run while a loop is indexing the same
// list.
void SceneGraph::Compact(std::vector<Component*>& list, std::int32_t ObjectRecord::*slot,
                         std::size_t& holes) {
    if (holes == 0) return;
    std::size_t out = 0;
    for (Component* c : list) {
        if (!c) continue;
        RecordOf(*c).*slot = static_cast<std::int32_t>(out);
        list[out++] = c;
    }
    list.resize(out);
    holes = 0;
}

// No prefetching here: the components come from the block pool, and even when the list's order
// is not their order in memory the loop's independent calls already overlap the misses
// (BM_EachFrameDispatchChurned was no faster with a prefetch a few items ahead).
void SceneGraph::RunEachFrame() {
    const std::size_t n = _eachFrame.size();  // components added meanwhile wait for the next frame
    for (std::size_t i = 0; i < n; ++i) {
        // A component taken off meanwhile left a hole; the default EachFrame takes itself off.
        if (Component* c = _eachFrame[i]) c->EachFrame();
    }
    Compact(_eachFrame, &ObjectRecord::eachFrameSlot, _eachFrameHoles);
}

void SceneGraph::RunLateFrame() {
    // The count is fixed up front as in RunEachFrame, and indexing instead of iterators survives a
    // reallocation when a hook adds to the list.
    const std::size_t n = _lateFrame.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (Component* c = _lateFrame[i]) c->LateFrame();
    }
    Compact(_lateFrame, &ObjectRecord::lateFrameSlot, _lateFrameHoles);
}

// Takes a snapshot of the live components first, since a hook may add to or remove from
// `_components`. One that an earlier hook destroyed or disabled is skipped.
void SceneGraph::DispatchQuitting() {
    ComponentRefs refs(_componentRefScratch);
    for (Component* c : _components)
        if (c && RecordOf(*c).live) refs.push_back(c);
    for (std::size_t i = 0; i < refs.size(); ++i)
        if (Component* c = refs[i].Get(); c && RecordOf(*c).live) c->Quitting();
}

void SceneGraph::DispatchPaused(bool paused) {
    ComponentRefs refs(_componentRefScratch);
    for (Component* c : _components)
        if (c && RecordOf(*c).live) refs.push_back(c);
    for (std::size_t i = 0; i < refs.size(); ++i)
        if (Component* c = refs[i].Get(); c && RecordOf(*c).live) c->Paused(paused);
}

// --- destruction

void SceneGraph::Destroy(Object& object) {
    if (auto* node = dynamic_cast<SceneNode*>(&object)) {
        PY_ASSERT(!node->IsInTemplate(), "template nodes die with their template");
        // A second request for the same object returns here, so it is queued once and the systems
        // hear of it once.
        if (RecordOf(*node).destroyQueued) return;
        RecordOf(*node).destroyQueued = true;
        NodeRefs refs(_nodeRefScratch);
        ComponentRefs components(_componentRefScratch);
        {
            Nodes doomed(_nodeScratch);
            CollectSubtree(*node, doomed, false);
            for (std::size_t i = 0; i < doomed.size(); ++i) refs.push_back(doomed[i]);
            RefsOf(doomed, components);
        }
        // Routines stop before the services hear of it: a routine waiting for a tween the
        // request kills must not wake on the node that is going.
        for (std::size_t i = 0; i < components.size(); ++i)
            if (const Ref<Component> c = components[i]) _routines.StopAllOf(*c);
        for (std::size_t i = 0; i < refs.size(); ++i)
            for (const auto& system : _systems)
                if (const Ref<SceneNode> n = refs[i]) system->NodeDestroyRequested(*n);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        PY_ASSERT(RecordOf(*component).sceneSlot >= 0, "template components die with their template");
        if (RecordOf(*component).destroyQueued) return;
        RecordOf(*component).destroyQueued = true;
        _routines.StopAllOf(*component);
    } else {
        PY_ASSERT(false, "only scene nodes and components can be destroyed");
    }
    // An id rather than a pointer, so an object that is gone before the queue runs, such as a
    // child destroyed with its parent, is passed over.
    _destroyQueue.push_back(object.Id());
}

void SceneGraph::RunDestroyQueue() {
    for (std::size_t i = 0; i < _destroyQueue.size(); ++i) {  // Destroyed may destroy more
        // If the id no longer resolves, both casts give null and the entry is skipped.
        Object* o = Object::Resolve(_destroyQueue[i]);
        if (auto* node = dynamic_cast<SceneNode*>(o)) {
            DestroyNow(*node);
        } else if (auto* component = dynamic_cast<Component*>(o)) {
            DestroyNow(*component);
        }
    }
    _destroyQueue.clear();
    Compact(_components, &ObjectRecord::sceneSlot, _componentHoles);
}

// Bypasses the queue: the object is gone on return, and the systems get NodeDestroyed without a
// NodeDestroyRequested before it.
void SceneGraph::DestroyImmediate(SceneNode& node) {
    DestroyNow(node);
}
void SceneGraph::DestroyImmediate(Component& component) {
    DestroyNow(component);
}

// Works in stages over the whole subtree: routines stop and live components are disabled, then the
// systems are told, then Destroyed runs, and last the memory goes. Destroyed can therefore still
// reach the other nodes of the tree, unless a hook removed them.
void SceneGraph::DestroyNow(SceneNode& node) {
    NodeRefs nodeRefs(_nodeRefScratch);
    ComponentRefs refs(_componentRefScratch);
    {
        Nodes nodes(_nodeScratch);
        CollectSubtree(node, nodes, false);
        for (std::size_t i = 0; i < nodes.size(); ++i) nodeRefs.push_back(nodes[i]);
        RefsOf(nodes, refs);
    }
    for (std::size_t i = 0; i < refs.size(); ++i) {
        const Ref<Component> ref = refs[i];
        if (Component* c = ref.Get()) _routines.StopAllOf(*c);
        if (Component* c = ref.Get(); c && RecordOf(*c).live) LeaveLive(*c);
    }
    for (std::size_t i = 0; i < nodeRefs.size(); ++i)
        for (const auto& system : _systems)
            if (const Ref<SceneNode> n = nodeRefs[i]) system->NodeDestroyed(*n);
    // Destroyed pairs with Created, so a component whose node was never active gets neither.
    for (std::size_t i = 0; i < refs.size(); ++i)
        if (Component* c = refs[i].Get(); c && RecordOf(*c).created) c->Destroyed();
    Ref<SceneNode> self(&node);
    // The node is taken out of its owner's list before it is deleted, so its destructor does not
    // run in the middle of an erase.
    if (self) ReleaseFromOwner(*self).reset();
}

void SceneGraph::DestroyNow(Component& component) {
    Ref<Component> ref(&component);
    _routines.StopAllOf(component);
    if (RecordOf(component).live) LeaveLive(component);
    if (ref && RecordOf(*ref).created) ref->Destroyed();
    if (ref) Access::Detach(*ref).reset();
}

// Leaves a hole in `_components` and not a shift, as the slots of the later components index that
// list.
void SceneGraph::ComponentRemoved(Component& c) {
    TakeOffFrameLists(c);
    _components[static_cast<std::size_t>(RecordOf(c).sceneSlot)] = nullptr;
    RecordOf(c).sceneSlot = -1;
    ++_componentHoles;
}

// Goes on until no root is left, so roots that a hook creates during the teardown are destroyed as
// well.
void SceneGraph::DestroyAll() {
    while (!_roots.empty()) DestroyNow(*_roots.back());  // the back is found first (ReleaseFromOwner)
    _destroyQueue.clear();
    _pendingStarts.clear();
}

void SceneGraph::DestroyForSceneLoad() {
    // Collected first because DestroyNow erases from `_roots`, and as Refs because destroying one
    // root may take another with it.
    std::vector<Ref<SceneNode>> doomed;
    for (const auto& root : _roots)
        if (!root->SurvivesSceneLoad()) doomed.emplace_back(root.get());
    for (const Ref<SceneNode>& n : doomed)
        if (n) DestroyNow(*n);
    Compact(_components, &ObjectRecord::sceneSlot, _componentHoles);
}

// Reading the pending load resets it to -1, which stands for none, so a request is handed out
// once.
int SceneGraph::TakePendingSceneLoad() {
    return std::exchange(_pendingSceneLoad, -1);
}

// --- ownership of roots

std::unique_ptr<SceneNode> SceneGraph::ReleaseFromOwner(SceneNode& node) {
    Access::Children& owner = OwnerOf(node.Parent());
    // From the back: the nodes made last are the ones most often removed.
    auto it = std::find_if(owner.rbegin(), owner.rend(), [&](const auto& n) { return n.get() == &node; });
    PY_ASSERT(it != owner.rend(), "a node is missing from its parent's children");
    std::unique_ptr<SceneNode> out = std::move(*it);
    // A reverse iterator's base lies one element past it, hence the step. For the last of three
    // children, `it.base()` is the end and `std::next(it).base()` is index 2, the child itself.
    owner.erase(std::next(it).base());
    return out;
}

SceneGraph::Access::Children& SceneGraph::OwnerOf(SceneNode* parent) {
    return parent ? Access::ChildrenOf(*parent) : _roots;
}

// Only takes ownership; the active state and the registration of components are left as they are.
void SceneGraph::AdoptRoot(std::unique_ptr<SceneNode> node) {
    _roots.push_back(std::move(node));
}

// --- queries

std::vector<Component*> SceneGraph::ActiveComponents() const {
    std::vector<Component*> out;
    VisitActiveComponents(
        [](Component& c, void* list) {
            static_cast<std::vector<Component*>*>(list)->push_back(&c);
            return false;
        },
        &out);
    return out;
}

// Visits components on active nodes, disabled ones included, until `visit` returns true. The
// visitor must not add components, as that could reallocate the vector being walked.
void SceneGraph::VisitActiveComponents(bool (*visit)(Component& component, void* context),
                                       void* context) const {
    for (Component* c : _components)
        if (c && c->Node().ActiveInHierarchy() && visit(*c, context)) return;
}

std::vector<SceneNode*> SceneGraph::NodesWithTag(std::string_view tag) const {
    std::vector<SceneNode*> out;
    std::vector<SceneNode*> all;
    for (const auto& root : _roots) CollectSubtree(*root, all, true);
    for (SceneNode* n : all)
        if (n->ActiveInHierarchy() && n->CompareTag(tag)) out.push_back(n);
    return out;
}

SceneNode* SceneGraph::FirstNodeWithTag(std::string_view tag) const {
    for (const auto& root : _roots)
        if (SceneNode* found = FirstActiveWithTag(*root, tag)) return found;
    return nullptr;
}

// The walk NodesWithTag collects, node by node: the same nodes in the same order, also while
// an activation is still spreading down a tree.
SceneNode* SceneGraph::FirstActiveWithTag(SceneNode& node, std::string_view tag) {
    if (node.ActiveInHierarchy() && node.CompareTag(tag)) return &node;
    // Goes down even if this node itself is not active in the hierarchy, and prunes by the child's
    // own flag as CollectSubtree does.
    for (const auto& child : Access::ChildrenOf(node))
        if (child->ActiveSelf())
            if (SceneNode* found = FirstActiveWithTag(*child, tag)) return found;
    return nullptr;
}

std::vector<SceneNode*> SceneGraph::Roots() const {
    std::vector<SceneNode*> out;
    for (const auto& r : _roots) out.push_back(r.get());
    return out;
}

}  // namespace engine
