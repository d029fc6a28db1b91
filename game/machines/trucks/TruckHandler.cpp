/*
 * Holds the bodies of the handler template shared by both truck kinds. Load fills the record at
 * creation, at first use after a win, and at a level reset for kinds that ask for it; SaveGame
 * writes whatever is held.
 */
#include "game/machines/trucks/TruckHandler.h"

#include "game/framework/EventBus.h"
#include "game/framework/LoadManager.h"
#include "game/machines/trucks/BoxTruckHandler.h"
#include "game/machines/trucks/ItemTruckHandler.h"
#include "platform/SaveStore.h"

template <class Handler>
STruckSettings& TruckHandler<Handler>::SettingsInstance() {
    if (!_settingsInstance) Load();
    return *_settingsInstance;
}

template <class Handler>
void TruckHandler<Handler>::Fields(FieldVisitor& visitor) {
    visitor.Field(Handler::SettingsField, truckSettings);
}

template <class Handler>
void TruckHandler<Handler>::Created() {
    Load();
}

template <class Handler>
void TruckHandler<Handler>::Enabled() {
    _connections = {EventBus::OnLevelReset.Connect(this, &TruckHandler::OnLevelReset),
                    EventBus::OnLevelWin.Connect(this, &TruckHandler::OnLevelWin)};
}

template <class Handler>
void TruckHandler<Handler>::Disabled() {
    _connections.Reset();
}

template <class Handler>
void TruckHandler<Handler>::SaveGame() {
    // After a win there may be no record until the next use, and then nothing is written.
    if (_settingsInstance) SaveStore::SetRecord(Handler::SaveKey, *_settingsInstance);
}

template <class Handler>
void TruckHandler<Handler>::OnLevelWin() {
    _settingsInstance.reset();
}

template <class Handler>
void TruckHandler<Handler>::OnLevelReset() {
    // Decided at compile time: for box trucks the body is empty and their record carries on.
    if constexpr (Handler::ReloadsAtLevelReset) Load();
}

template <class Handler>
void TruckHandler<Handler>::Load() {
    _settingsInstance = LoadManager::LoadSettingsAsset(Handler::SaveKey, truckSettings.Get());
}

// The bodies are visible only here, so a further kind needs its own line or it will not link.
template class TruckHandler<BoxTruckHandler>;
template class TruckHandler<ItemTruckHandler>;
