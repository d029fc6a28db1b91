#pragma once
// Takes a node and everything below it out of the document, keeping it (and its place) for an
// undo to put back.

#include <memory>
#include <string>

#include "app/editor/EditCommand.h"

class RemoveNodeCommand final : public EditCommand {
public:
    RemoveNodeCommand(std::string label, NodeKey node) : _label(std::move(label)), _node(node) {}

    const std::string& Label() const override { return _label; }
    bool Do(ContentDocument& doc, std::string& error) override;
    void Undo(ContentDocument& doc) override;
    void Redo(ContentDocument& doc) override;

private:
    std::string _label;
    NodeKey _node;
    NodeKey _parent;
    std::size_t _index = 0;
    nlohmann::ordered_json _parentBefore;
    nlohmann::ordered_json _parentAfter;
    std::unique_ptr<AuthoredNode> _removed;
};
