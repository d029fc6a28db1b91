/*
 * Runs the edit on a copy of one node's keys and puts the result in the node only when it
 * succeeds. Undo and Redo set the recorded keys as a whole instead of running the edit again.
 */
#include "app/editor/NodeEditCommand.h"

bool NodeEditCommand::Do(ContentDocument& doc, std::string& error) {
    AuthoredNode* node = doc.Find(_node);
    if (!node) {
        error = "the node is not in the document any more";
        return false;
    }
    _before = node->Keys();
    nlohmann::ordered_json keys = _before;
    if (!_edit(keys, error)) return false;
    _after = std::move(keys);
    node->SetKeys(_after);
    return true;
}

void NodeEditCommand::Undo(ContentDocument& doc) {
    if (AuthoredNode* node = doc.Find(_node)) node->SetKeys(_before);
}

void NodeEditCommand::Redo(ContentDocument& doc) {
    if (AuthoredNode* node = doc.Find(_node)) node->SetKeys(_after);
}

bool NodeEditCommand::Absorb(EditCommand& next) {
    auto* same = dynamic_cast<NodeEditCommand*>(&next);
    if (!same || same->_node != _node) return false;
    // _before stays as it is, so a single undo goes back past both edits.
    _after = same->_after;
    return true;
}
