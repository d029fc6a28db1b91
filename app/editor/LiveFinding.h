#pragma once
// One finding of the content check on the content as it is being edited, with what it is about
// in the document, so the window can select it: the node (or the node inside an instance), the
// component and the field.

#include <optional>
#include <string>

#include "app/editor/NodePlace.h"

struct LiveFinding {
    std::string file;     // "content/levels/Level1.json"
    std::string object;   // as the check names it: "Level1/UnlockZone (UnlockZone)", or a record's type
    std::string message;  // "unlockMoney 15 is not a whole multiple of MoneyValue 10"
    // The JSON pointer of what is wrong in the file, when the check says it.
    std::string where;
    // About the file being edited; otherwise about another file the edit affects.
    bool inDocument = false;
    std::optional<NodePlace> node;
    std::string component;  // its class, when the finding is about a component
    std::string field;      // empty when it is about the object as a whole

    // "content/levels/Level1.json: /nodes/0/...: Level1/UnlockZone (UnlockZone): unlockMoney 15 ..."
    std::string Text() const {
        return file + ": " + (where.empty() ? "" : where + ": ") + object + ": " + message;
    }
};
