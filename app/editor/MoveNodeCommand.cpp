/*
 * Moves a node by taking it out of its parent and inserting it under the new one, recording the
 * keys of the node and of both parents before and after. Undo and Redo replay that record through
 * one shared routine, so neither works the keys out again. Do has to succeed first, since it fills
 * in what the other two read.
 */
#include "app/editor/MoveNodeCommand.h"

bool MoveNodeCommand::Do(ContentDocument& doc, std::string& error) {
    AuthoredNode* node = doc.Find(_node);
    AuthoredNode* to = doc.Find(_to.parent);
    if (!node || !to) {
        error = "the node or its new parent is not in the document any more";
        return false;
    }
    if (!node->Parent()) {
        error = "the file's top object cannot be moved";
        return false;
    }
    // Starts at the new parent itself, so a node can go neither into itself nor below one of its
    // descendants.
    for (const AuthoredNode* up = to; up; up = up->Parent())
        if (up == node) {
            error = "a node cannot move below itself";
            return false;
        }
    AuthoredNode& from = *node->Parent();
    _from = {from.Key(), from.IndexOf(*node)};
    _fromBefore = from.Keys();
    _toBefore = to->Keys();
    _nodeBefore = node->Keys();
    std::unique_ptr<AuthoredNode> moved = doc.Remove(*node);
    // Clamped only after the removal, because the index counts the children without the node:
    // moving A of A, B, C to index 5 gives 2, the end.
    _to.index = std::min(_to.index, to->ChildCount());
    doc.Insert(*to, _to.index, std::move(moved));
    if (_keysAfter) node->SetKeys(*_keysAfter);
    _fromAfter = from.Keys();
    _toAfter = to->Keys();
    _nodeAfter = node->Keys();
    return true;
}

void MoveNodeCommand::Move(ContentDocument& doc, const Place& to, const nlohmann::ordered_json& fromKeys,
                           const nlohmann::ordered_json& toKeys, const nlohmann::ordered_json& nodeKeys) {
    AuthoredNode* node = doc.Find(_node);
    AuthoredNode* parent = doc.Find(to.parent);
    if (!node || !parent || !node->Parent()) return;
    AuthoredNode& from = *node->Parent();
    std::unique_ptr<AuthoredNode> moved = doc.Remove(*node);
    doc.Insert(*parent, to.index, std::move(moved));
    from.SetKeys(fromKeys);
    parent->SetKeys(toKeys);
    node->SetKeys(nodeKeys);
}

void MoveNodeCommand::Undo(ContentDocument& doc) {
    // Back to the old parent: it gets its keys from before, the new one its keys from before.
    Move(doc, _from, _toBefore, _fromBefore, _nodeBefore);
}

void MoveNodeCommand::Redo(ContentDocument& doc) {
    Move(doc, _to, _fromAfter, _toAfter, _nodeAfter);
}
