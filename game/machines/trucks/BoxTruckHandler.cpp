#include "game/machines/trucks/BoxTruckHandler.h"

#include "game/framework/EventBus.h"

STruckSettings& BoxTruckHandler::BoxTruckSettingsInstance() {
    return _boxTruckSettingsInstance.Instance(boxTruckSettings.Get());
}

void BoxTruckHandler::Fields(FieldVisitor& visitor) {
    visitor.Field("boxTruckSettings", boxTruckSettings);
}

void BoxTruckHandler::Created() {
    _boxTruckSettingsInstance.Load(boxTruckSettings.Get());
}

void BoxTruckHandler::Enabled() {
    EventBus::OnLevelReset.Add(this, &BoxTruckHandler::OnLevelReset);
    EventBus::OnLevelWin.Add(this, &BoxTruckHandler::OnLevelWin);
}

void BoxTruckHandler::Disabled() {
    EventBus::OnLevelReset.Remove(this, &BoxTruckHandler::OnLevelReset);
    EventBus::OnLevelWin.Remove(this, &BoxTruckHandler::OnLevelWin);
}

void BoxTruckHandler::SaveGame() {
    _boxTruckSettingsInstance.Save();
}

// The next use loads the record again; after a win the save file is gone, so that is a
// fresh copy of the authored one.
void BoxTruckHandler::OnLevelWin() {
    _boxTruckSettingsInstance.Forget();
}

// Unlike the item trucks' record, the box trucks' record is not reloaded when a level starts:
// what a replayed level's box trucks find is the record of the run so far.
void BoxTruckHandler::OnLevelReset() {}
