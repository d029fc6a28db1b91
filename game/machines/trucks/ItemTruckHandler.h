#pragma once
// Owns the settings shared by every item truck and saves them under "ItemTruckSave". Every
// level start or replay reloads them, so a level begins with the item truck settings last
// saved. Truck upgrades raise the shared ItemCount.

#include <string_view>

#include "game/framework/SceneSingletonSave.h"
#include "game/machines/trucks/TruckSettingsHolder.h"
#include "platform/Fields.h"

class ItemTruckHandler final : public SceneSingletonSave<ItemTruckHandler> {
public:
    static constexpr std::string_view ItemTruckSaveString = "ItemTruckSave";

    AssetRef<STruckSettings> itemTruckSettings;

    // The shared instance, loaded when unset.
    STruckSettings& ItemTruckSettingsInstance();

    void Fields(FieldVisitor& visitor) override;
    void Created() override;
    void Enabled() override;
    void Disabled() override;

protected:
    void SaveGame() override;
    void OnLevelWin() override;

private:
    void OnLevelReset();

    TruckSettingsHolder _itemTruckSettingsInstance{ItemTruckSaveString};
};
