#pragma once
// The one place that loads tuning records from the save store and deletes the save file.

#include <memory>
#include <string_view>

#include "game/framework/Helpers.h"
#include "platform/SaveStore.h"

class LoadManager {
public:
    LoadManager() = delete;

    // The save store's default save file; every save and load without a file name uses it.
    static constexpr std::string_view SaveFile = SaveStore::DefaultFileName;

    // The record stored under `saveName`, or a fresh copy of the authored record when the key
    // is absent. The authored record is never returned and never changed.
    template <class T>
    static std::unique_ptr<T> LoadSettingsAsset(std::string_view saveName, const T* defaultValue) {
        std::unique_ptr<T> record = Helpers::CloneSettingsAsset(defaultValue);
        SaveStore::LoadRecord(saveName, *record);
        return record;
    }

    static void ResetSaveFile() { SaveStore::DeleteFile(); }
};
