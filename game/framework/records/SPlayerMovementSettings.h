#pragma once
// The player's movement. A progress record: the player mover works on a runtime copy that
// speed upgrades raise and that is saved under "PlayerMove".

#include "platform/SettingsAsset.h"

class SPlayerMovementSettings final : public SettingsAsset {
public:
    // Speed upgrades stop here, whatever the upgrade records add up to.
    static constexpr float MaxUpgradedMoveSpeed = 1.7f;

    float MoveSpeed() const { return moveSpeed; }
    float RotationSpeed() const { return rotationSpeed; }

    // Also brings a record authored above the cap down to it.
    void IncreasePlayerSpeed(float speedIncrease);

    void Fields(FieldVisitor& v) override;

private:
    float moveSpeed = 0;
    float rotationSpeed = 0;
};
