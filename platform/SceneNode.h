#pragma once
// A node of the scene: name, tag, active flag, local pose, parent, ordered children and
// components. The world pose is computed from the parent chain and cached.
// Y is up; forward is local +Z, right is local +X.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/detail/PoseLanes.h"

namespace detail {
struct SceneNodeAccess;
}
class Template;

class SceneNode final : public Object {
public:
    ~SceneNode() override;
    SceneNode(const SceneNode&) = delete;
    SceneNode& operator=(const SceneNode&) = delete;

    // Nodes, like components, live in the engine's block pool.
    static void* operator new(std::size_t size);
    static void operator delete(void* node, std::size_t size) noexcept;

    // --- hierarchy
    SceneNode* Parent() const { return _parent; }
    std::size_t ChildCount() const { return _children.size(); }
    SceneNode& Child(std::size_t index) const { return *_children[index]; }
    // Moves the node under `parent` (nullptr: the scene root). With keepWorldPose the node
    // stays where it is in the world; otherwise its local pose is kept.
    void SetParent(SceneNode* parent, bool keepWorldPose = true);
    // Creates a child node of this one (in a template when this node belongs to one).
    SceneNode& CreateChild(std::string name);
    SceneNode* FindChild(std::string_view name) const;
    bool IsDescendantOf(const SceneNode& ancestor) const;
    // A node of a template is a blueprint: it never gets lifecycle moments.
    bool IsInTemplate() const { return _template != nullptr; }

    // --- activation
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // --- tag
    const std::string& Tag() const { return *_tag; }
    void SetTag(std::string_view tag) { _tag = &InternedTag(tag); }
    bool CompareTag(std::string_view tag) const { return *_tag == tag; }

    // --- pose
    // The setters and readers are inline: tweens, motors and agents write thousands of poses a
    // frame, and a call per write (with its vector spilled to the stack) cost more than the work.
    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 p) {
        _localPosition = p;
        MarkPoseDirty();
    }
    void SetLocalRotation(Quat r);
    void SetLocalScale(Vec3 s) {
        _localScale = s;
        MarkPoseDirty();
    }
    Vec3 Position() const {
        const Mat4& m = WorldMatrix();
        return {m.m[12], m.m[13], m.m[14]};
    }
    Quat Rotation() const {
        WorldMatrix();
        return _worldRotation;
    }
    Vec3 LossyScale() const {
        WorldMatrix();
        return _lossyScale;
    }
    void SetPosition(Vec3 worldPosition) {
        SetLocalPosition(_parent ? _parent->TakeWorldToLocal().Turn(worldPosition) : worldPosition);
    }
    void SetRotation(Quat worldRotation);
    void SetPositionAndRotation(Vec3 worldPosition, Quat worldRotation);
    const Mat4& WorldMatrix() const {
        if (_poseDirty) UpdateWorldCache();
        return _world;
    }
    Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
    Vec3 Right() const { return Rotation() * Vec3::Right(); }
    Vec3 Up() const { return Rotation() * Vec3::Up(); }
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix().TransformPoint(local); }
    // An axis whose scale is (nearly) zero maps every point to 0 on that axis.
    Vec3 InverseTransformPoint(Vec3 world) const { return TakeWorldToLocal().Turn(world); }
    // Turns the node so that its forward points at `target`.
    void LookAt(Vec3 target, Vec3 up = Vec3::Up());

    // --- components
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(alignof(T) <= alignof(std::max_align_t),
                      "the block pool hands out 16-byte aligned blocks");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        component->_clone = [](const Component& c) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(c));
        };
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // This node's component or the nearest parent's.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneNode* n = this; n; n = n->_parent)
            if (T* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    // Components of this node and its descendants in pre-order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    std::size_t ComponentCount() const { return _components.size(); }
    Component& ComponentAt(std::size_t index) const { return *_components[index]; }

    // --- flags
    // Hidden in the editor hierarchy and never saved with the scene.
    bool IsHiddenAndUnsaved() const { return _hiddenAndUnsaved; }
    void SetHiddenAndUnsaved(bool hidden) { _hiddenAndUnsaved = hidden; }
    // Whether the node is kept when another scene is loaded.
    bool SurvivesSceneLoad() const { return _survivesSceneLoad; }

private:
    // The engine's one way into the node (engine/core/SceneNodeAccess.h): building, linking and
    // activating trees, templates' roots, and the pose loops' writes. Its other bookkeeping of
    // nodes and components is kept on its own side.
    friend struct detail::SceneNodeAccess;
    explicit SceneNode(std::string name);

    // The child and component lists take their memory from the block pool as well, so a
    // copied tree makes no trip to the heap for them.
    static void* AllocateList(std::size_t bytes);
    static void FreeList(void* list, std::size_t bytes) noexcept;
    template <class T>
    struct ListAllocator {
        using value_type = T;
        ListAllocator() = default;
        template <class U>
        ListAllocator(const ListAllocator<U>&) {}
        T* allocate(std::size_t n) { return static_cast<T*>(AllocateList(n * sizeof(T))); }
        void deallocate(T* list, std::size_t n) noexcept { FreeList(list, n * sizeof(T)); }
        template <class U>
        bool operator==(const ListAllocator<U>&) const {
            return true;
        }
    };
    template <class T>
    using List = std::vector<T, ListAllocator<T>>;
    using Children = List<std::unique_ptr<SceneNode>>;

    // A game has a handful of tags and many nodes: each node points at its tag's one copy.
    static const std::string& InternedTag(std::string_view tag);
    static const std::string& Untagged();

    void Attach(std::unique_ptr<Component> component);
    // A copy of `source` (a template's component) becomes this node's last component, outside
    // any scene until the copied tree is registered.
    Component& AttachCopyOf(const Component& source);
    // A dirty node's descendants are dirty already (a node's cache is only refreshed after its
    // parent's), so marking stops at the first dirty node and a clean leaf costs one store and a
    // look at its children. Says whether nodes below this one were marked.
    bool MarkPoseDirty() {
        if (_poseDirty) return false;
        _poseDirty = true;
        if (_children.empty()) return false;
        MarkChildrenDirty();
        return true;
    }
    void MarkChildrenDirty();
    void UpdateWorldCache() const;
    void UpdateWorldToLocal() const;
    // The world-to-local turn of this node (platform/detail/PoseLanes.h), its cache refreshed
    // first where stale.
    detail::WorldToLocal TakeWorldToLocal() const {
        const Mat4& m = WorldMatrix();
        if (_worldToLocalStale) UpdateWorldToLocal();
        return detail::WorldToLocal::Load(&m.m[12], _worldToLocal);
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& child : _children) child->CollectInChildren<T>(out, includeInactive);
    }

    Template* _template = nullptr;  // the template this node is a blueprint of, if any
    // What writing a position touches, the position, the flags, the parent and the children,
    // fills bytes 64 to 112 of the node, and a node takes a 320-byte block, which the pool
    // carves on line boundaries: a pose write touches one cache line of the node.
    Vec3 _localPosition{};
    mutable bool _poseDirty = true;
    mutable bool _worldToLocalStale = true;
    SceneNode* _parent = nullptr;
    Children _children;
    Quat _localRotation{};
    Vec3 _localScale{1, 1, 1};
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _hiddenAndUnsaved = false;
    bool _survivesSceneLoad = false;
    List<std::unique_ptr<Component>> _components;
    const std::string* _tag = &Untagged();
    // The world cache, refreshed from the parent's when the node is read dirty.
    mutable Mat4 _world;
    mutable Quat _worldRotation;
    mutable Vec3 _lossyScale{1, 1, 1};
    // The inverse world rotation with the inverse lossy scale (0 for a zero axis) folded in, for
    // turning world points into this node's space; worked out at the first such turn after each
    // refresh, as most nodes never need it. Nine floats by column and one more, so that each
    // column loads as four lanes (the fourth is ignored) and the node stays in its 320-byte block.
    mutable float _worldToLocal[10];
};
