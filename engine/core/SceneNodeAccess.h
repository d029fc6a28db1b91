#pragma once
// The engine's one way into the platform's nodes, and their one friend: what the scene graph
// needs to build, link and activate trees, what a template needs for its root, and the writes of
// the pose loops. Everything else the engine asks of a node goes through its public side.
// Engine code only: the `detail` namespace is never named by game code.

#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/SceneNode.h"
#include "platform/detail/PoseLanes.h"

namespace detail {

struct SceneNodeAccess {
    // The root list of a scene, or a node's children: the owners of nodes.
    using Children = SceneNode::Children;

    // A node of the scene, linked to `parent` (not yet in its children) and not yet active.
    static std::unique_ptr<SceneNode> Create(std::string name, SceneNode* parent) {
        auto node = std::unique_ptr<SceneNode>(new SceneNode(std::move(name)));
        node->_parent = parent;
        return node;
    }
    // A copy of a template node's authored state (name, tag, flags, local pose) linked to
    // `parent`, with room for the source's components and children but none of them yet.
    static std::unique_ptr<SceneNode> CopyOf(const SceneNode& source, SceneNode* parent) {
        auto node = Create(source.Name(), parent);
        node->_tag = source._tag;
        node->_activeSelf = source._activeSelf;
        node->_hiddenAndUnsaved = source._hiddenAndUnsaved;
        node->_localPosition = source._localPosition;
        node->_localRotation = source._localRotation;
        node->_localScale = source._localScale;
        node->_components.reserve(source._components.size());
        node->_children.reserve(source._children.size());
        return node;
    }
    // The root node of a template: it and every node made under it are blueprints.
    static std::unique_ptr<SceneNode> CreateTemplateRoot(std::string name, Template& owner) {
        auto root = Create(std::move(name), nullptr);
        root->_template = &owner;
        return root;
    }

    // Makes `root` and every node below it blueprints of `owner`.
    static void SetTemplateOfTree(SceneNode& root, Template& owner) {
        root._template = &owner;
        for (auto& child : root._children) SetTemplateOfTree(*child, owner);
    }

    static Children& ChildrenOf(SceneNode& node) { return node._children; }
    static const Children& ChildrenOf(const SceneNode& node) { return node._children; }
    static Component& AttachCopyOf(SceneNode& node, const Component& source) {
        return node.AttachCopyOf(source);
    }
    // Takes the component off its node, whose list owned it.
    static std::unique_ptr<Component> Detach(Component& component) {
        auto& list = component.Node()._components;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->get() != &component) continue;
            std::unique_ptr<Component> detached = std::move(*it);
            list.erase(it);
            return detached;
        }
        return nullptr;
    }
    static void SetActiveInHierarchy(SceneNode& node, bool active) { node._activeInHierarchy = active; }
    // Surviving a scene load applies to whole trees: the root is marked.
    static void MarkSurvivor(SceneNode& root) { root._survivesSceneLoad = true; }

    // --- the pose loops
    // Where the bytes a pose write touches begin (the local position, the dirty flags, the parent
    // and the children, one cache line), for loops that ask for them a few items ahead.
    static const void* PoseWriteLine(const SceneNode& node) { return &node._localPosition; }
    static WorldToLocal TakeWorldToLocal(const SceneNode& node) { return node.TakeWorldToLocal(); }
    // SetLocalPosition; says whether nodes below were marked dirty, which only a write to a clean
    // node with children does.
    static bool WriteLocalPosition(SceneNode& node, Vec3 local) {
        node._localPosition = local;
        return node.MarkPoseDirty();
    }
};

}  // namespace detail
