#pragma once
// Owns the settings shared by every box truck and saves them under "BoxTruckSave".

#include <string_view>

#include "game/framework/SceneSingletonSave.h"
#include "game/machines/trucks/TruckSettingsHolder.h"
#include "platform/Fields.h"

class BoxTruckHandler final : public SceneSingletonSave<BoxTruckHandler> {
public:
    static constexpr std::string_view BoxTruckSaveString = "BoxTruckSave";

    AssetRef<STruckSettings> boxTruckSettings;

    // The shared instance, loaded when unset.
    STruckSettings& BoxTruckSettingsInstance();

    void Fields(FieldVisitor& visitor) override;
    void Created() override;
    void Enabled() override;
    void Disabled() override;

protected:
    void SaveGame() override;
    void OnLevelWin() override;

private:
    void OnLevelReset();

    TruckSettingsHolder _boxTruckSettingsInstance{BoxTruckSaveString};
};
