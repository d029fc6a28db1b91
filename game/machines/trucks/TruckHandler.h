#pragma once
// Owns the settings shared by every truck of one kind: one runtime copy of the kind's authored
// record, loaded from the save store under the kind's key (a fresh copy of the authored record
// when none is stored), dropped at a level win and saved. A dropped record is never saved: the
// next load would find nothing it could use. Each kind is a scene singleton of its own,
// `Handler` (BoxTruckHandler, ItemTruckHandler), which names the kind:
//
//   static constexpr std::string_view SaveKey;         // the save-store key (the kind's SaveString)
//   static constexpr std::string_view SettingsField;   // the authored record's field name
//   static constexpr bool ReloadsAtLevelReset;         // reload the record at every level reset

#include <memory>

#include "game/framework/SceneSingletonSave.h"
#include "game/framework/records/STruckSettings.h"
#include "platform/Fields.h"
#include "platform/FreshOnCopy.h"
#include "platform/Signal.h"

template <class Handler>
class TruckHandler : public SceneSingletonSave<Handler> {
public:
    AssetRef<STruckSettings> truckSettings;

    void Fields(FieldVisitor& visitor) override;
    void Created() override;
    void Enabled() override;
    void Disabled() override;

protected:
    // The shared instance, loaded when unset; each kind shows it under its own name.
    STruckSettings& SettingsInstance();

    void SaveGame() override;
    // The next use loads the record again; after a win the save file is gone, so that is a
    // fresh copy of the authored one.
    void OnLevelWin() override;

private:
    void OnLevelReset();
    void Load();

    // A copied handler (an instantiated template) starts with no record of its own.
    FreshOnCopy<std::unique_ptr<STruckSettings>> _settingsInstance;
    SignalConnections<2> _connections;
};
