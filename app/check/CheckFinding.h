#pragma once
// One broken rule of the content: the file, the object in it and what is wrong.

#include <string>

struct CheckFinding {
    std::string file;     // "content/levels/Level1.json"
    std::string object;   // "Level1/Zones/Zone2 (UnlockZone)", or a record's type
    std::string message;  // "unlockMoney 15 is not a whole multiple of MoneyValue 10"

    // "content/levels/Level1.json: Level1/Zones/Zone2 (UnlockZone): unlockMoney 15 is ..."
    std::string Text() const;
};
