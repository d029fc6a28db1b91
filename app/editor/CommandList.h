#pragma once
// The one list of a document's edits, for undo and redo. It also knows whether the document is
// where it was when last saved (or opened): undoing back to that point makes it unchanged again,
// and a new edit after an undo drops the edits that were undone.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/editor/EditCommand.h"

class CommandList {
public:
    // `command` has been done on the document. With `continuing`, it is part of the same gesture
    // as the last one and is taken into it when it can be.
    void Push(std::unique_ptr<EditCommand> command, bool continuing);

    bool CanUndo() const { return _done > 0; }
    bool CanRedo() const { return _done < _commands.size(); }
    // The label of what Undo and Redo would change; empty when nothing.
    std::string UndoLabel() const;
    std::string RedoLabel() const;
    // The command undone or redone, or null when there is none.
    EditCommand* Undo(ContentDocument& doc);
    EditCommand* Redo(ContentDocument& doc);

    // The document now is what was saved.
    void MarkSaved() { _saved = _done; }
    bool IsModified() const { return _saved != _done; }

private:
    std::vector<std::unique_ptr<EditCommand>> _commands;
    std::size_t _done = 0;
    // How many commands were done at the last save; none when that state cannot come back.
    std::optional<std::size_t> _saved = 0;
};
