#pragma once
// Owns the settings shared by every item truck and saves them under "ItemTruckSave". Every
// level start or replay reloads them, so a level begins with the item truck settings last
// saved. Truck upgrades raise the shared ItemCount.

#include <string_view>

#include "game/machines/trucks/TruckHandler.h"

class ItemTruckHandler final : public TruckHandler<ItemTruckHandler> {
public:
    static constexpr std::string_view SaveKey = "ItemTruckSave";
    static constexpr std::string_view SettingsField = "itemTruckSettings";
    static constexpr bool ReloadsAtLevelReset = true;
};

extern template class TruckHandler<ItemTruckHandler>;
