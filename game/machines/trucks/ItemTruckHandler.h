#pragma once
// Owns the settings shared by every item truck and saves them under "ItemTruckSave". Every
// level start or replay reloads them, so a level begins with the item truck settings last
// saved. Truck upgrades raise the shared ItemCount.

#include <string_view>

#include "game/machines/trucks/TruckHandler.h"

class ItemTruckHandler final : public TruckHandler<ItemTruckHandler> {
public:
    static constexpr std::string_view ItemTruckSaveString = "ItemTruckSave";
    static constexpr std::string_view SaveKey = ItemTruckSaveString;
    static constexpr std::string_view SettingsField = "itemTruckSettings";
    static constexpr bool ReloadsAtLevelReset = true;

    // The shared item truck record, loaded when unset; truck upgrades raise its ItemCount.
    STruckSettings& ItemTruckSettingsInstance() { return SettingsInstance(); }
};

extern template class TruckHandler<ItemTruckHandler>;
