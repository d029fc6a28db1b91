// The process-wide table behind Ref: one slot per live object, reused with a new generation.
// Generations never repeat for a slot, so a handle kept from a torn-down world reads as missing.

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/ObjectRecords.h"
#include "platform/Object.h"

namespace {
struct Table {
    std::vector<detail::ObjectSlot> slots{1};  // slot 0 stays empty: the id of "nothing"
    std::vector<std::uint32_t> free;
    std::uint64_t nextInstanceId = 1;

    Table() { Publish(); }
    // Objects that outlive the table (statics destroyed after it) resolve to nothing.
    ~Table() { detail::objectSlots = {}; }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // Handles resolve inline through the published view (platform/detail/ObjectSlots.h).
    void Publish() { detail::objectSlots = {slots.data(), static_cast<std::uint32_t>(slots.size())}; }

    ObjectId Add(Object* object) {
        std::uint32_t index;
        if (!free.empty()) {
            index = free.back();
            free.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots.size());
            slots.emplace_back();
            Publish();
        }
        slots[index].object = object;
        engine::ObjectRecords::Clear(index);
        return {index, slots[index].generation};
    }
    void Remove(ObjectId id) {
        detail::ObjectSlot& slot = slots[id.index];
        PY_ASSERT(slot.generation == id.generation, "an object was removed twice from the object table");
        slot.object = nullptr;
        ++slot.generation;
        free.push_back(id.index);
        // Every object is gone (a world was torn down whole): the next ones take the lowest
        // slots first, so the engine's records of what is made together sit together again.
        if (free.size() + 1 == slots.size()) std::sort(free.begin(), free.end(), std::greater<>());
    }
};

Table& TheTable() {
    static Table table;
    return table;
}
}  // namespace

void engine::ObjectRecords::Clear(std::uint32_t index) {
    const std::size_t chunk = index >> kChunkBits;
    while (_chunks.size() <= chunk) _chunks.push_back(std::make_unique<ObjectRecord[]>(kChunkMask + 1));
    Of(index) = {};
}

Object::Object() : _id(TheTable().Add(this)), _instanceId(TheTable().nextInstanceId++) {}

Object::Object(const Object& other)
    : _id(TheTable().Add(this)), _instanceId(TheTable().nextInstanceId++), _name(other._name) {}

Object& Object::operator=(const Object& other) {
    _name = other._name;  // identity stays
    return *this;
}

Object::~Object() {
    TheTable().Remove(_id);
}
