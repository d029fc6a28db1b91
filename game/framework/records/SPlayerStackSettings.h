#pragma once
// The player's carried stack. A progress record: stack upgrades raise the limit of the runtime
// copy saved under "PlayerStack", never above MaxStackLimit (the tallest tower that stays in
// the view), however many levels and passes sell them. StackRowLimit and the collect tween
// values are authored but not read by the player's stack, which pulls objects in each physics
// step instead.

#include "game/framework/records/StackSettings.h"
#include "platform/Math.h"

class SPlayerStackSettings final : public StackSettings {
public:
    float StackMaxTextShowDuration() const { return stackMaxTextShowDuration; }
    int StackRowLimit() const { return stackRowLimit; }
    Vec3 StackBaseOffset() const { return stackBaseOffset; }
    // Upgrades stop here; 0 sets no ceiling.
    int MaxStackLimit() const { return maxStackLimit; }

    // Never above MaxStackLimit; also brings a limit above it down to it.
    void IncreaseStackLimit(int increaseAmount);
    // A stored copy keeps the ceiling it was saved with: the authored record's is the one that
    // counts. Takes it and holds the limit to it; true when the limit had to come down.
    bool TakeCeilingOf(const SPlayerStackSettings& authored);

    void Fields(FieldVisitor& v) override;

private:
    float stackMaxTextShowDuration = 0;
    int stackRowLimit = 0;
    Vec3 stackBaseOffset{};
    int maxStackLimit = 0;
};
