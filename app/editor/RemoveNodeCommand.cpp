/*
 * Takes a node out of its parent and holds on to the removed tree, so ownership passes between
 * document and command: Undo hands the tree back, Redo takes it out again. The parent's keys from
 * before and after the removal are set again each time.
 */
#include "app/editor/RemoveNodeCommand.h"

bool RemoveNodeCommand::Do(ContentDocument& doc, std::string& error) {
    AuthoredNode* node = doc.Find(_node);
    if (!node) {
        error = "the node is not in the document any more";
        return false;
    }
    if (!node->Parent()) {
        error = "the file's top object cannot be deleted";
        return false;
    }
    AuthoredNode& parent = *node->Parent();
    _parent = parent.Key();
    _index = parent.IndexOf(*node);
    _parentBefore = parent.Keys();
    _removed = doc.Remove(*node);
    _parentAfter = parent.Keys();
    return true;
}

void RemoveNodeCommand::Undo(ContentDocument& doc) {
    AuthoredNode* parent = doc.Find(_parent);
    // Undo moves _removed out and leaves it null, so undoing twice in a row does nothing.
    if (!parent || !_removed) return;
    doc.Insert(*parent, _index, std::move(_removed));
    parent->SetKeys(_parentBefore);
}

void RemoveNodeCommand::Redo(ContentDocument& doc) {
    AuthoredNode* node = doc.Find(_node);
    AuthoredNode* parent = doc.Find(_parent);
    if (!node || !parent) return;
    _removed = doc.Remove(*node);
    parent->SetKeys(_parentAfter);
}
