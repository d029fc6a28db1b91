/*
 * Keeps one node's JSON keys apart from its child nodes and joins them again when written. The key
 * object holds a null where the children belong; inserting, removing and ToJson keep that
 * placeholder in step with the owned child list. A node owns its children, and each child points
 * back to its parent.
 */
#include "app/editor/AuthoredNode.h"

#include <algorithm>

#include "app/editor/KeyOrder.h"
#include "engine/content/ContentPaths.h"

using nlohmann::ordered_json;

AuthoredNode::AuthoredNode(NodeKey key, std::string childrenKey)
    : _key(key), _childrenKey(std::move(childrenKey)) {}

// The pointer leads into the key object, so don't hold it across Set, Erase or SetKeys.
const ordered_json* AuthoredNode::Find(std::string_view key) const {
    auto it = _keys.find(key);
    return it == _keys.end() ? nullptr : &*it;
}

ordered_json* AuthoredNode::Find(std::string_view key) {
    auto it = _keys.find(key);
    return it == _keys.end() ? nullptr : &*it;
}

void AuthoredNode::Set(std::string_view key, ordered_json value) {
    SetInOrder(_keys, key, std::move(value), NodeKeyOrder());
}

void AuthoredNode::Erase(std::string_view key) {
    if (auto it = _keys.find(key); it != _keys.end()) _keys.erase(it);
}

std::optional<std::string> AuthoredNode::Id() const {
    const ordered_json* id = Find("id");
    if (!id || !id->is_string()) return std::nullopt;
    return id->get<std::string>();
}

std::optional<std::string> AuthoredNode::Instance() const {
    const ordered_json* path = Find("instance");
    if (!path || !path->is_string()) return std::nullopt;
    return path->get<std::string>();
}

std::string AuthoredNode::Label() const {
    // A name that isn't a string is passed over like a missing one.
    if (const ordered_json* name = Find("name"); name && name->is_string()) return name->get<std::string>();
    if (std::optional<std::string> id = Id()) return *id;
    if (std::optional<std::string> path = Instance()) return std::string(engine::StemOf(*path));
    return "Node";
}

// For a node that is not a child the result equals ChildCount(), which is no valid index for
// RemoveChild.
std::size_t AuthoredNode::IndexOf(const AuthoredNode& child) const {
    auto it =
        std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == &child; });
    return static_cast<std::size_t>(it - _children.begin());
}

void AuthoredNode::InsertChild(std::size_t index, std::unique_ptr<AuthoredNode> child) {
    // Without the placeholder ToJson would leave the children out.
    if (!Find(_childrenKey)) SetInOrder(_keys, _childrenKey, nullptr, NodeKeyOrder());
    child->_parent = this;
    // An index past the end appends.
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(std::min(index, _children.size())),
                     std::move(child));
}

std::unique_ptr<AuthoredNode> AuthoredNode::RemoveChild(std::size_t index) {
    // The index must be below ChildCount(); it is not checked. Ownership passes to the caller.
    std::unique_ptr<AuthoredNode> child = std::move(_children[index]);
    _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(index));
    child->_parent = nullptr;
    if (_children.empty()) Erase(_childrenKey);
    return child;
}

ordered_json AuthoredNode::ToJson() const {
    ordered_json out = _keys;
    // A placeholder with no children is written as an empty array, so an authored "children": []
    // survives.
    if (auto children = out.find(_childrenKey); children != out.end()) {
        *children = ordered_json::array();
        for (const auto& child : _children) children->push_back(child->ToJson());
    }
    return out;
}
