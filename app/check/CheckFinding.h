#pragma once
// One broken rule of the content: the file, the place in it, the object and what is wrong.

#include <string>

struct CheckFinding {
    std::string file;     // "content/levels/Level1.json"
    std::string object;   // "Level1/Zones/Zone2 (UnlockZone)", or a record's type
    std::string message;  // "unlockMoney 15 is not a whole multiple of MoneyValue 10"
    // The JSON pointer of what is wrong in the file, as deep as the file writes it
    // ("/nodes/0/children/4/overrides/0/fields/unlockMoney"); empty where a rule gives none.
    std::string where;

    // "content/levels/Level1.json: /nodes/0/...: Level1/Zones/Zone2 (UnlockZone): unlockMoney ..."
    // (without the pointer when there is none).
    std::string Text() const;
};
