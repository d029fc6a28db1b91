#pragma once
// A settings record of which exactly one exists in the resource store, reached through
// Instance(). A missing or duplicated record is fatal for the caller: it is thrown.

#include <stdexcept>

#include "platform/Ref.h"
#include "platform/Resources.h"
#include "platform/SettingsAsset.h"

template <class T>
class SettingsAssetSingleton : public SettingsAsset {
public:
    static T& Instance() {
        if (T* cached = _instance.Get()) return *cached;
        std::vector<T*> found = Resources::LoadAll<T>("");
        if (found.empty()) throw std::runtime_error("No singleton found");
        if (found.size() > 1) throw std::runtime_error("There is more than one assets");
        Resources::KeepLoaded(*found.front());
        _instance = found.front();
        return *found.front();
    }

private:
    static inline Ref<T> _instance;
};
