#include "app/editor/CommandList.h"

void CommandList::Push(std::unique_ptr<EditCommand> command, bool continuing) {
    if (_saved && *_saved > _done) _saved.reset();  // the saved state was undone and is dropped now
    _commands.resize(_done);
    if (continuing && !_commands.empty() && _commands.back()->Absorb(*command)) {
        // The saved state was the end of the gesture so far; it is gone now.
        if (_saved == _done) _saved.reset();
        return;
    }
    _commands.push_back(std::move(command));
    ++_done;
}

std::string CommandList::UndoLabel() const {
    return CanUndo() ? _commands[_done - 1]->Label() : std::string();
}

std::string CommandList::RedoLabel() const {
    return CanRedo() ? _commands[_done]->Label() : std::string();
}

EditCommand* CommandList::Undo(ContentDocument& doc) {
    if (!CanUndo()) return nullptr;
    EditCommand& command = *_commands[--_done];
    command.Undo(doc);
    return &command;
}

EditCommand* CommandList::Redo(ContentDocument& doc) {
    if (!CanRedo()) return nullptr;
    EditCommand& command = *_commands[_done++];
    command.Redo(doc);
    return &command;
}
