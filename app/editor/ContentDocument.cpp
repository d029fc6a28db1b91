/*
 * Parses a content file into a tree of authored nodes and keeps a map from key to node beside it.
 * Parse builds each root with MakeNode and adds it through Insert; later edits use the same Insert
 * and Remove, which keep the map in step with the tree. Changing a node's children directly would
 * leave Find out of date. Writing goes the other way, from the top node's JSON to text.
 */
#include "app/editor/ContentDocument.h"

#include "app/editor/ContentWriter.h"

using nlohmann::ordered_json;

ContentDocument::ContentDocument(std::string path, engine::ContentKind kind)
    : _path(std::move(path)), _kind(kind) {}

std::unique_ptr<ContentDocument> ContentDocument::Parse(std::string path, std::string_view text,
                                                        std::string& error) {
    const std::optional<engine::ContentKind> kind = engine::KindOfContentFile(path);
    if (!kind) {
        error = path + ": not a content file";
        return nullptr;
    }
    // With exceptions turned off, bad text gives a discarded value, tested next.
    ordered_json file = ordered_json::parse(text.begin(), text.end(), nullptr, false);
    if (file.is_discarded() || !file.is_object()) {
        error = path + ": not a JSON object";
        return nullptr;
    }
    // The path is moved into the document here, so later errors read it from there.
    std::unique_ptr<ContentDocument> doc(new ContentDocument(std::move(path), *kind));
    const bool record = *kind == engine::ContentKind::Settings;
    doc->_top = std::make_unique<AuthoredNode>(doc->NewKey(), record ? "" : "nodes");
    if (record) {
        doc->_top->SetKeys(std::move(file));
    } else {
        auto nodes = file.find("nodes");
        if (nodes == file.end() || !nodes->is_array()) {
            error = doc->_path + ": expected an array of nodes";
            return nullptr;
        }
        // Takes the array out and leaves null, the form SetKeys expects. This must come before the
        // file is moved, since the iterator points into it.
        ordered_json list = std::exchange(*nodes, nullptr);
        doc->_top->SetKeys(std::move(file));
        for (const ordered_json& node : list) {
            if (!node.is_object()) {
                error = doc->_path + ": expected a node: an object";
                return nullptr;
            }
            doc->Insert(*doc->_top, doc->_top->ChildCount(), doc->MakeNode(node));
        }
    }
    // The top never passes through Insert, so it is entered in the map by hand.
    doc->_nodes[doc->_top->Key()] = doc->_top.get();
    return doc;
}

AuthoredNode* ContentDocument::Find(NodeKey key) const {
    auto it = _nodes.find(key);
    return it == _nodes.end() ? nullptr : it->second;
}

// The new tree is not in the map yet: Find sees its nodes only after Insert.
std::unique_ptr<AuthoredNode> ContentDocument::MakeNode(const ordered_json& node) {
    auto made = std::make_unique<AuthoredNode>(NewKey(), "children");
    ordered_json keys = node;
    ordered_json children = ordered_json::array();
    if (auto it = keys.find("children"); it != keys.end()) children = std::exchange(*it, nullptr);
    made->SetKeys(std::move(keys));
    for (const ordered_json& child : children)
        if (child.is_object()) made->InsertChild(made->ChildCount(), MakeNode(child));
    return made;
}

void ContentDocument::Insert(AuthoredNode& parent, std::size_t index, std::unique_ptr<AuthoredNode> child) {
    AuthoredNode& added = *child;
    parent.InsertChild(index, std::move(child));
    Index(added, true);
}

std::unique_ptr<AuthoredNode> ContentDocument::Remove(AuthoredNode& node) {
    // Unindexed first, while the node is still in place. The node must have a parent, so the top
    // cannot be removed. The returned tree keeps its keys, so inserting it again makes the same
    // keys findable.
    Index(node, false);
    return node.Parent()->RemoveChild(node.Parent()->IndexOf(node));
}

void ContentDocument::Index(AuthoredNode& node, bool add) {
    if (add) {
        _nodes[node.Key()] = &node;
    } else {
        _nodes.erase(node.Key());
    }
    // Covers the whole subtree, since one Insert or Remove can carry many nodes.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) Index(node.Child(i), add);
}

std::string ContentDocument::Text() const {
    return WriteContentText(ToJson());
}
