#pragma once
// The player's carried stack. A progress record: stack upgrades raise the limit of the runtime
// copy saved under "PlayerStack". StackRowLimit and the collect tween values are authored
// but not read by the player's stack, which pulls objects in each physics step instead.

#include "game/framework/records/StackSettings.h"
#include "platform/Math.h"

class SPlayerStackSettings final : public StackSettings {
public:
    float StackMaxTextShowDuration() const { return stackMaxTextShowDuration; }
    int StackRowLimit() const { return stackRowLimit; }
    Vec3 StackBaseOffset() const { return stackBaseOffset; }

    void IncreaseStackLimit(int increaseAmount);

    void Fields(FieldVisitor& v) override;

private:
    float stackMaxTextShowDuration = 0;
    int stackRowLimit = 0;
    Vec3 stackBaseOffset{};
};
