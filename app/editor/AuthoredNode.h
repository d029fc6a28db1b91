#pragma once
// One node of a content file as its author wrote it: its keys in their order (an instance keeps
// "instance" and its "overrides", nothing is expanded) and its child nodes. The file's top
// object is a node too, whose children are its "nodes", so every node of the file has a parent.
//
// The keys are the node's JSON object without its children: the children key ("children", or
// "nodes" at the top) holds null in their place, so the written order stays whatever the
// children do. Components and overrides stay JSON inside the keys.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/editor/NodeKey.h"

class AuthoredNode {
public:
    // `childrenKey` is "children", or "nodes" for the file's top object.
    AuthoredNode(NodeKey key, std::string childrenKey);
    AuthoredNode(const AuthoredNode&) = delete;
    AuthoredNode& operator=(const AuthoredNode&) = delete;

    NodeKey Key() const { return _key; }
    AuthoredNode* Parent() const { return _parent; }

    const nlohmann::ordered_json& Keys() const { return _keys; }
    // Replaces every key at once (what an undo puts back); the children key, if any, must be null.
    void SetKeys(nlohmann::ordered_json keys) { _keys = std::move(keys); }
    const nlohmann::ordered_json* Find(std::string_view key) const;
    nlohmann::ordered_json* Find(std::string_view key);
    // In place when the node has the key, else where the format's order puts it.
    void Set(std::string_view key, nlohmann::ordered_json value);
    void Erase(std::string_view key);

    // What a person reads in the tree: the name, else the id, else the instanced template's
    // file name, else "Node".
    std::string Label() const;
    std::optional<std::string> Id() const;
    // The content path of the instanced template, for an instance.
    std::optional<std::string> Instance() const;

    std::size_t ChildCount() const { return _children.size(); }
    AuthoredNode& Child(std::size_t i) const { return *_children[i]; }
    std::size_t IndexOf(const AuthoredNode& child) const;
    // The children key is added where the format puts it when the node had none.
    void InsertChild(std::size_t index, std::unique_ptr<AuthoredNode> child);
    // The children key goes with the last child.
    std::unique_ptr<AuthoredNode> RemoveChild(std::size_t index);

    // The node as the file writes it, children in their place.
    nlohmann::ordered_json ToJson() const;

private:
    NodeKey _key;
    std::string _childrenKey;
    AuthoredNode* _parent = nullptr;
    nlohmann::ordered_json _keys = nlohmann::ordered_json::object();
    std::vector<std::unique_ptr<AuthoredNode>> _children;
};
