#pragma once
// Moves a node (and what is below it) to another parent or another place among its siblings,
// with the keys it has there: a move that keeps the node where it stands in the world gives it
// the local pose that does so under the new parent.

#include <optional>
#include <string>

#include "app/editor/EditCommand.h"

class MoveNodeCommand final : public EditCommand {
public:
    // `index` counts the new parent's children without the node. `keys`, when given, are the
    // node's keys after the move.
    MoveNodeCommand(std::string label, NodeKey node, NodeKey parent, std::size_t index,
                    std::optional<nlohmann::ordered_json> keys)
        : _label(std::move(label)), _node(node), _to{parent, index}, _keysAfter(std::move(keys)) {}

    const std::string& Label() const override { return _label; }
    bool Do(ContentDocument& doc, std::string& error) override;
    void Undo(ContentDocument& doc) override;
    void Redo(ContentDocument& doc) override;

private:
    struct Place {
        NodeKey parent;
        std::size_t index = 0;
    };
    // Moves the node to `to`, then gives the two parents and the node the keys they had there.
    void Move(ContentDocument& doc, const Place& to, const nlohmann::ordered_json& fromKeys,
              const nlohmann::ordered_json& toKeys, const nlohmann::ordered_json& nodeKeys);

    std::string _label;
    NodeKey _node;
    Place _from;
    Place _to;
    std::optional<nlohmann::ordered_json> _keysAfter;
    nlohmann::ordered_json _nodeBefore, _nodeAfter;
    // The keys of the old and the new parent before and after (the same node when it stays).
    nlohmann::ordered_json _fromBefore, _fromAfter, _toBefore, _toAfter;
};
