#pragma once
// The stack of one kind of drone. A progress record saved under the authored record's name;
// drone stack upgrades raise its limit.

#include "game/framework/records/StackSettings.h"

class SAIStackSettings final : public StackSettings {
public:
    void UpdateAIStack(int stackIncrease);

    void Fields(FieldVisitor& v) override;
};
