#pragma once
// An edit that changes the keys of one node of the document and nothing else: a field of one of
// its components, a field or the placement of something inside its instance (through the
// instance's overrides), its name, tag, activity or pose. It keeps the node's keys from before
// and after.

#include <functional>
#include <string>

#include "app/editor/EditCommand.h"

class NodeEditCommand final : public EditCommand {
public:
    // `edit` changes the keys it is given; false with the reason when it cannot.
    using Edit = std::function<bool(nlohmann::ordered_json& keys, std::string& error)>;

    NodeEditCommand(NodeKey node, std::string label, Edit edit)
        : _node(node), _label(std::move(label)), _edit(std::move(edit)) {}

    const std::string& Label() const override { return _label; }
    bool Do(ContentDocument& doc, std::string& error) override;
    void Undo(ContentDocument& doc) override;
    void Redo(ContentDocument& doc) override;
    // The same node again: the gesture ends where the later edit left the node.
    bool Absorb(EditCommand& next) override;

    NodeKey Node() const { return _node; }

private:
    NodeKey _node;
    std::string _label;
    Edit _edit;
    nlohmann::ordered_json _before;
    nlohmann::ordered_json _after;
};
