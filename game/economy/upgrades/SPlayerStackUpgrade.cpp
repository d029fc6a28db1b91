/*
 * Raises the carry limit in the player's live stack record, then has the orderer that owns the
 * record save it.
 */
#include "game/economy/upgrades/SPlayerStackUpgrade.h"

#include "game/player/GameManager.h"
#include "platform/Log.h"

void SPlayerStackUpgrade::ApplyUpgrade() const {
    PlayerStackOrderer* orderer = GameManager::Instance().GetPlayerStackOrderer();
    SPlayerStackSettings* stack = orderer ? orderer->PlayerStackSettingsInstance() : nullptr;
    if (!stack) {
        Log::Error("SPlayerStackUpgrade \"" + Name() + "\": the player has no stack record; upgrade skipped");
        return;
    }
    stack->IncreaseStackLimit(playerStackIncrease);
    // The orderer cannot be null here: without one, stack would be null too and the method would
    // have returned above.
    orderer->SaveNow();
}

void SPlayerStackUpgrade::Fields(FieldVisitor& visitor) {
    SUpgradeObject::Fields(visitor);
    visitor.Field("playerStackIncrease", playerStackIncrease);
}
