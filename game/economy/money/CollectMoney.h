#pragma once
// The companion of a note placed in a level template: it remembers under its saveId that this
// note was taken, so it does not come back when the level is loaded again. A taken note stays
// in the level out of play (its node inactive), so the flag is still there to be saved again.

#include <string>

#include "game/framework/SaveObject.h"
#include "platform/Fields.h"

class CollectMoney : public SaveObject {
public:
    // Unique per placed note among all save keys.
    std::string saveId;

    // Called by the note when the character picks it up: the flag is written at once.
    void MoneyIsCollected();
    bool IsCollected() const { return _isCollected; }

    void Fields(FieldVisitor& visitor) override;
    void Started() override;

protected:
    void SaveGame() override;

private:
    bool _isCollected = false;
};
