#pragma once
// The one runtime copy of a truck kind's settings that its handler owns: loaded from the save
// store under the kind's key (a fresh copy of the authored record when none is stored),
// dropped at a level win, and saved. A dropped record is never saved: the next load would
// find nothing it could use.

#include <memory>
#include <string_view>

#include "game/framework/records/STruckSettings.h"

class TruckSettingsHolder {
public:
    explicit TruckSettingsHolder(std::string_view saveKey) : _saveKey(saveKey) {}
    // A copied handler (an instantiated template) starts with no record of its own.
    TruckSettingsHolder(const TruckSettingsHolder& other) : _saveKey(other._saveKey) {}
    TruckSettingsHolder& operator=(const TruckSettingsHolder&) = delete;

    // The record, loaded first when there is none.
    STruckSettings& Instance(const STruckSettings* authored);
    void Load(const STruckSettings* authored);
    void Forget() { _instance.reset(); }
    void Save();

private:
    std::string_view _saveKey;
    std::unique_ptr<STruckSettings> _instance;
};
