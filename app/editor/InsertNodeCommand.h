#pragma once
// Puts a new node tree into the document under a parent, at an index: a node added, an instance
// of a template, a duplicate. The tree is made once, so its keys stay the same through undo and
// redo and a selection of it survives both.

#include <memory>
#include <string>

#include "app/editor/EditCommand.h"

class InsertNodeCommand final : public EditCommand {
public:
    // `node` is the JSON of the node tree as the file will write it.
    InsertNodeCommand(std::string label, NodeKey parent, std::size_t index, nlohmann::ordered_json node)
        : _label(std::move(label)), _parent(parent), _index(index), _json(std::move(node)) {}

    const std::string& Label() const override { return _label; }
    bool Do(ContentDocument& doc, std::string& error) override;
    void Undo(ContentDocument& doc) override;
    void Redo(ContentDocument& doc) override;

    // The inserted node, once done.
    NodeKey Inserted() const { return _key; }

private:
    std::string _label;
    NodeKey _parent;
    std::size_t _index;
    nlohmann::ordered_json _json;
    NodeKey _key;
    nlohmann::ordered_json _parentBefore;
    nlohmann::ordered_json _parentAfter;
    std::unique_ptr<AuthoredNode> _undone;
};
