/*
 * Loads a truck kind's record on first need, hands out that same one until it is reloaded or
 * forgotten, and saves only while holding one.
 */
#include "game/machines/trucks/TruckSettingsHolder.h"

#include "game/framework/LoadManager.h"
#include "platform/SaveStore.h"

STruckSettings& TruckSettingsHolder::Instance(const STruckSettings* authored) {
    if (!_instance) Load(authored);
    return *_instance;
}

void TruckSettingsHolder::Load(const STruckSettings* authored) {
    _instance = LoadManager::LoadSettingsAsset(_saveKey, authored);
}

void TruckSettingsHolder::Save() {
    if (_instance) SaveStore::SetRecord(_saveKey, *_instance);
}
