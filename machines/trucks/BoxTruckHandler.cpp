#include "machines/trucks/BoxTruckHandler.h"

#include "framework/EventBus.h"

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
    EventBus::OnLevelWin.Add(this, &BoxTruckHandler::OnLevelWin);
}

void BoxTruckHandler::Disabled() {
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
