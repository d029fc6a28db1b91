#pragma once
// A map from small keys to values in one array, for lookups made many times a frame: a find is
// a probe or two, and nothing is allocated unless the table grows past what it ever held.
// `Key{}` marks an empty slot and is never stored; `Hash` spreads keys over a 64-bit number.

#include <cstddef>
#include <cstdint>
#include <vector>

template <class Key, class Value, class Hash>
class OpenTable {
public:
    Value* Find(const Key& key) {
        if (_slots.empty()) return nullptr;
        for (std::size_t i = Home(key);; i = (i + 1) & Mask()) {
            if (_slots[i].key == key) return &_slots[i].value;
            if (_slots[i].key == Key{}) return nullptr;
        }
    }
    // Stores `value` under `key` unless the key is there already; the value the key has.
    Value& Insert(const Key& key, const Value& value) {
        if (2 * (_used + 1) > _slots.size()) Grow();
        std::size_t i = Home(key);
        for (; _slots[i].key != Key{}; i = (i + 1) & Mask())
            if (_slots[i].key == key) return _slots[i].value;
        ++_used;
        _slots[i] = {key, value};
        return _slots[i].value;
    }
    // Empties the table and keeps its room.
    void Clear() {
        if (_used == 0) return;
        for (Slot& slot : _slots) slot.key = Key{};
        _used = 0;
    }

private:
    struct Slot {
        Key key{};
        Value value{};
    };
    static constexpr std::size_t kFirstSize = 64;

    std::size_t Mask() const { return _slots.size() - 1; }
    // Fibonacci hashing: the top bits of the product are the best mixed.
    std::size_t Home(const Key& key) const {
        return static_cast<std::size_t>((Hash{}(key)*0x9E3779B97F4A7C15ull) >> _shift);
    }
    void Grow() {
        std::vector<Slot> old(_slots.empty() ? kFirstSize : 2 * _slots.size());
        old.swap(_slots);
        _shift = 64;
        for (std::size_t size = _slots.size(); size > 1; size >>= 1) --_shift;
        _used = 0;
        for (const Slot& slot : old)
            if (slot.key != Key{}) Insert(slot.key, slot.value);
    }

    std::vector<Slot> _slots;  // a power of two in size, at most half full
    std::size_t _used = 0;
    unsigned _shift = 64;
};
