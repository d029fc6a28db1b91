/*
 * Keeps the item trucks' settings record in step with the game: loaded at creation and at each
 * level reset, written on save, dropped at a win.
 */
#include "game/machines/trucks/ItemTruckHandler.h"

#include "game/framework/EventBus.h"

STruckSettings& ItemTruckHandler::ItemTruckSettingsInstance() {
    return _itemTruckSettingsInstance.Instance(itemTruckSettings.Get());
}

void ItemTruckHandler::Fields(FieldVisitor& visitor) {
    visitor.Field("itemTruckSettings", itemTruckSettings);
}

void ItemTruckHandler::Created() {
    _itemTruckSettingsInstance.Load(itemTruckSettings.Get());
}

void ItemTruckHandler::Enabled() {
    // Disabled removes these same two pairs, so a handler added here must be removed there too.
    EventBus::OnLevelReset.Add(this, &ItemTruckHandler::OnLevelReset);
    EventBus::OnLevelWin.Add(this, &ItemTruckHandler::OnLevelWin);
}

void ItemTruckHandler::Disabled() {
    EventBus::OnLevelReset.Remove(this, &ItemTruckHandler::OnLevelReset);
    EventBus::OnLevelWin.Remove(this, &ItemTruckHandler::OnLevelWin);
}

void ItemTruckHandler::SaveGame() {
    _itemTruckSettingsInstance.Save();
}

void ItemTruckHandler::OnLevelWin() {
    _itemTruckSettingsInstance.Forget();
}

// Every level start or replay begins with the item truck settings last saved.
void ItemTruckHandler::OnLevelReset() {
    // This replaces a record already held, so changes made since the last save are lost.
    _itemTruckSettingsInstance.Load(itemTruckSettings.Get());
}
