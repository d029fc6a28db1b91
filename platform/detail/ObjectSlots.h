#pragma once
// The object table's slots as a handle reads them. Handles are resolved everywhere, many
// times a frame (a drone waiting at an area looks at every slot of it each frame), so the
// lookup is inline: one bounds check and one generation compare, no call. The engine's object
// table owns the slots and publishes where they are whenever they move.

#include <cstdint>

class Object;

namespace detail {

struct ObjectSlot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct ObjectSlotView {
    const ObjectSlot* slots = nullptr;
    std::uint32_t count = 0;
};

// Empty until the table's first slot exists, so a lookup before then finds nothing.
inline ObjectSlotView objectSlots;

}  // namespace detail
