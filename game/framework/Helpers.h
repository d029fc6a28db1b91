#pragma once
// Static utilities of the game: the shared waits, the main camera, the UI hit test, UI-to-world
// conversion, and copying settings records.

#include <memory>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/PointerEvents.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/TypeName.h"
#include "platform/UI.h"
#include "platform/UIRect.h"

class Helpers {
public:
    Helpers() = delete;

    // The one shared wait of exactly `time` seconds (scaled), made on first use. Every routine
    // that waits a computed number of seconds gets its wait here.
    static WaitForSeconds& GetWait(float time);

    // The main camera, looked up again whenever the cached one is gone.
    static ::Camera* Camera();

    // Whether any UI element that blocks touches is under the pointer.
    static bool IsOverUI();

    // The world point on the element's plane under the element's screen position, seen from
    // Camera(); (0, 0, 0) when that fails (no camera, the plane behind it or edge-on).
    static Vec3 GetWorldPositionOfCanvasElement(const UIRect& element);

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

    // Empties the static caches when a world is torn down.
    static void ClearCaches();

private:
    static Ref<::Camera> _camera;
    // The pointer record and the hits of the last UI hit test.
    static PointerEventData _eventDataCurrentPosition;
    static std::vector<RaycastResult> _results;
    // Keyed by the exact float; the map's nodes keep the waits where they are. Computed waits
    // (a zone's interval shrinks note by note) keep adding durations during play, so the
    // nodes come from a pool that keeps its memory across teardowns instead of one heap
    // allocation per new duration.
    static std::pmr::unsynchronized_pool_resource _waitMemory;
    static std::pmr::unordered_map<float, WaitForSeconds> _waits;
};
