#pragma once
// The engine's bookkeeping of scene objects: lifecycle flags, per-frame list slots and the
// head of a component's routines. It is kept here, keyed by the object's index in the object
// table, so that the platform's Component and SceneNode carry only what game code reads.
//
// The object table clears a record whenever it hands its slot to a new object. Records live
// in fixed chunks and never move, so a reference to one stays valid while hooks create more
// objects.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Object.h"

namespace engine {

struct ObjectRecord {
    bool destroyQueued = false;  // nodes and components
    // Components only from here on.
    bool created = false;
    bool live = false;  // Enabled delivered and not yet Disabled
    bool started = false;
    bool startQueued = false;
    bool wantsEachFrame = true;  // the base EachFrame/LateFrame clear these at their first call
    bool wantsLateFrame = true;
    std::int32_t eachFrameSlot = -1;
    std::int32_t lateFrameSlot = -1;
    std::int32_t sceneSlot = -1;     // in the scene's list of components; -1 outside a scene
    std::uint32_t firstRoutine = 0;  // head of the component's routine records
};

class ObjectRecords {
public:
    static ObjectRecord& Of(const Object& object) { return Of(object.Id().index); }
    static ObjectRecord& Of(std::uint32_t index) { return _chunks[index >> kChunkBits][index & kChunkMask]; }
    // A fresh record for the object that takes slot `index` (called by the object table).
    static void Clear(std::uint32_t index);

private:
    static constexpr unsigned kChunkBits = 10;
    static constexpr std::uint32_t kChunkMask = (1u << kChunkBits) - 1;
    static constinit inline std::vector<std::unique_ptr<ObjectRecord[]>> _chunks;
};

}  // namespace engine
