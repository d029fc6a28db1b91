/*
 * Keeps the player's stack limit under its ceiling, both when upgrades raise it and when a stored
 * copy takes over the authored ceiling.
 */
#include "game/framework/records/SPlayerStackSettings.h"

#include <algorithm>
#include <climits>

#include "platform/Fields.h"

void SPlayerStackSettings::IncreaseStackLimit(int increaseAmount) {
    // Summed in the wider type so that a large increase cannot overflow int before the clamp
    // below.
    long long raised = static_cast<long long>(stackLimit) + increaseAmount;
    if (maxStackLimit > 0) raised = std::min<long long>(raised, maxStackLimit);
    stackLimit = static_cast<int>(std::clamp<long long>(raised, INT_MIN, INT_MAX));
}

bool SPlayerStackSettings::TakeCeilingOf(const SPlayerStackSettings& authored) {
    maxStackLimit = authored.maxStackLimit;
    // With a ceiling of 20, a limit of 25 becomes 20 and returns true, while 20 itself returns
    // false.
    if (maxStackLimit <= 0 || stackLimit <= maxStackLimit) return false;
    stackLimit = maxStackLimit;
    return true;
}

void SPlayerStackSettings::Fields(FieldVisitor& v) {
    v.Field("StackMaxTextShowDuration", stackMaxTextShowDuration);
    v.Field("StackRowLimit", stackRowLimit);
    v.Field("StackBaseOffset", stackBaseOffset);
    v.Field("MaxStackLimit", maxStackLimit);
    StackFields(v);
}
