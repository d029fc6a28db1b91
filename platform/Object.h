#pragma once
// Base of everything a Ref can point at: scene nodes, components and settings assets.
// Each object owns a slot in a process-wide table; the slot's generation changes when the
// object dies, so stale handles read as missing instead of dangling, also across worlds.

#include <cstdint>
#include <string>

#include "platform/detail/ObjectSlots.h"

struct ObjectId {
    std::uint32_t index = 0;  // 0 is never a live slot
    std::uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
};

class Object {
public:
    Object();
    // A copy is a new object with its own identity; only the name carries over.
    Object(const Object& other);
    Object& operator=(const Object& other);
    virtual ~Object();

    ObjectId Id() const { return _id; }
    // A number unique among all objects that ever lived in this process.
    std::uint64_t InstanceId() const { return _instanceId; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // The live object behind an id, or nullptr once it has been destroyed.
    static Object* Resolve(ObjectId id) {
        const detail::ObjectSlotView& table = detail::objectSlots;
        if (id.index >= table.count) return nullptr;
        const detail::ObjectSlot& slot = table.slots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

private:
    ObjectId _id;
    std::uint64_t _instanceId;
    std::string _name;
};
