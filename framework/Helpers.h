#pragma once
// Static utilities of the game: the shared waits, and copying settings records.

#include <memory>
#include <unordered_map>

#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/TypeName.h"

class Helpers {
public:
    Helpers() = delete;

    // The one shared wait of exactly `time` seconds (scaled), made on first use. Every routine
    // that waits a computed number of seconds gets its wait here.
    static WaitForSeconds& GetWait(float time);

    // An independent copy of the record with the same name; a default record (and a logged
    // error) when there is none to copy.
    template <class T>
    static std::unique_ptr<T> CloneSettingsAsset(const T* asset) {
        if (asset) {
            auto copy = std::make_unique<T>(*asset);
            copy->SetName(asset->Name());
            return copy;
        }
        Log::Error("CloneSettingsAsset: no " + TypeNameOf<T>() + " to copy; a default object is returned");
        return std::make_unique<T>();
    }

    // Empties the wait cache when a world is torn down.
    static void ClearWaits();

private:
    // Keyed by the exact float; the map's nodes keep the waits where they are.
    static std::unordered_map<float, WaitForSeconds> _waits;
};
