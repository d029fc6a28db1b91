#pragma once
// Owns the settings shared by every box truck and saves them under "BoxTruckSave". Unlike the
// item trucks' record, it is not reloaded when a level starts: what a replayed level's box
// trucks find is the record of the run so far.

#include <string_view>

#include "game/machines/trucks/TruckHandler.h"

class BoxTruckHandler final : public TruckHandler<BoxTruckHandler> {
public:
    static constexpr std::string_view BoxTruckSaveString = "BoxTruckSave";
    static constexpr std::string_view SaveKey = BoxTruckSaveString;
    static constexpr std::string_view SettingsField = "boxTruckSettings";
    static constexpr bool ReloadsAtLevelReset = false;

    // The shared box truck record, loaded when unset.
    STruckSettings& BoxTruckSettingsInstance() { return SettingsInstance(); }
};

extern template class TruckHandler<BoxTruckHandler>;
