/*
 * Inserts a node tree built from JSON and passes its ownership between the document and the
 * command as it is undone and redone. The parent's keys are restored along with it.
 */
#include "app/editor/InsertNodeCommand.h"

bool InsertNodeCommand::Do(ContentDocument& doc, std::string& error) {
    AuthoredNode* parent = doc.Find(_parent);
    if (!parent) {
        error = "the parent is not in the document any more";
        return false;
    }
    if (!_json.is_object()) {
        error = "expected a node: an object";
        return false;
    }
    // Taken before the insertion, so Undo can put back exactly these keys.
    _parentBefore = parent->Keys();
    std::unique_ptr<AuthoredNode> node = doc.MakeNode(_json);
    _key = node->Key();
    // An index past the end appends: 10 with three children becomes 3, and Redo reuses that.
    _index = std::min(_index, parent->ChildCount());
    doc.Insert(*parent, _index, std::move(node));
    _parentAfter = parent->Keys();
    return true;
}

void InsertNodeCommand::Undo(ContentDocument& doc) {
    AuthoredNode* node = doc.Find(_key);
    AuthoredNode* parent = doc.Find(_parent);
    if (!node || !parent) return;
    _undone = doc.Remove(*node);
    parent->SetKeys(_parentBefore);
}

void InsertNodeCommand::Redo(ContentDocument& doc) {
    AuthoredNode* parent = doc.Find(_parent);
    if (!parent || !_undone) return;
    doc.Insert(*parent, _index, std::move(_undone));
    parent->SetKeys(_parentAfter);
}
