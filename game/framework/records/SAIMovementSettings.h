#pragma once
// The movement of one kind of drone. A progress record saved under the authored record's name;
// drone speed upgrades raise it without a cap.

#include "platform/SettingsAsset.h"

class SAIMovementSettings final : public SettingsAsset {
public:
    float MoveSpeed() const { return moveSpeed; }

    void UpdateAISpeed(float speedIncrease);

    void Fields(FieldVisitor& v) override;

private:
    float moveSpeed = 0;
};
