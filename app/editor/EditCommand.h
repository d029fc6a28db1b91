#pragma once
// One edit of a document, undoable: what the command list holds. A command keeps what it needs
// to put the document back exactly (the keys of the nodes it changed, the nodes it took out), so
// undoing it gives back the very bytes the document wrote before, and redoing it those after.

#include <string>

#include "app/editor/ContentDocument.h"

class EditCommand {
public:
    virtual ~EditCommand() = default;

    // What the edit was, for the undo menu ("Move Zone2").
    virtual const std::string& Label() const = 0;
    // Makes the edit the first time; false with `error` when it cannot be made, having changed
    // nothing.
    virtual bool Do(ContentDocument& doc, std::string& error) = 0;
    virtual void Undo(ContentDocument& doc) = 0;
    virtual void Redo(ContentDocument& doc) = 0;
    // Takes `next`, made right after this one in the same gesture (a drag), into this one, so
    // the gesture is one step to undo; false when it is another kind of edit.
    virtual bool Absorb(EditCommand& next) {
        (void)next;
        return false;
    }
};
