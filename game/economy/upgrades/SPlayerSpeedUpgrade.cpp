/*
 * Raises the move speed in the player's live movement record, then has the mover that owns the
 * record save it.
 */
#include "game/economy/upgrades/SPlayerSpeedUpgrade.h"

#include "game/player/GameManager.h"
#include "platform/Log.h"

void SPlayerSpeedUpgrade::ApplyUpgrade() const {
    PlayerMover* mover = GameManager::Instance().GetPlayerMover();
    // A missing mover also gives a null record, so the single check below covers both cases and
    // mover is valid after it.
    SPlayerMovementSettings* movement = mover ? mover->PlayerMovementSettingsInstance() : nullptr;
    if (!movement) {
        Log::Error("SPlayerSpeedUpgrade \"" + Name() +
                   "\": the player has no movement record; upgrade skipped");
        return;
    }
    movement->IncreasePlayerSpeed(playerSpeedIncrease);
    mover->SaveNow();
}

void SPlayerSpeedUpgrade::Fields(FieldVisitor& visitor) {
    SUpgradeObject::Fields(visitor);
    visitor.Field("playerSpeedIncrease", playerSpeedIncrease);
}
