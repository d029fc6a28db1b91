#pragma once
// The save store's values in memory, laid out so that a commit goes nowhere near the heap: the
// entries in one array sorted by key, the keys in one block of bytes, an integer or a boolean
// held as it is, anything else (a record, or what a file held that the game never writes) as
// the JSON text of its entry, which a later write of the key overwrites in place. Room for
// kEntries keys, kKeyBytes of their names and kTexts texts of kTextRoom bytes is made up front,
// so a key the level writes for the first time (the price of a zone that just appeared, the
// first upgrade of a record) allocates nothing either, until a store is far larger than the
// game's.
//
// The values dump exactly as the library dumps the JSON object they stand for (ToJson): sorted
// keys, no spaces, so the store's files stay byte for byte what they were.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/store/JsonText.h"

namespace engine {

class SaveTable {
public:
    static constexpr std::size_t kEntries = 512;
    static constexpr std::size_t kKeyBytes = 16 * 1024;
    static constexpr std::size_t kTexts = 32;
    static constexpr std::size_t kTextRoom = 1024;

    enum class Kind : std::uint8_t { Int, Bool, Json };
    struct Entry {
        std::uint32_t keyBegin = 0;
        std::uint32_t keyLength = 0;
        Kind kind = Kind::Int;
        int number = 0;    // Int, and Bool as 0 or 1
        std::string json;  // Json: the whole entry as its canonical dump
    };

    SaveTable();

    // The entries of a store file's "values" object.
    void Assign(const nlohmann::json& values);
    nlohmann::json ToJson() const;
    // One entry as the JSON it stands for: {"int": 3}, {"bool": true}, or its text parsed.
    static nlohmann::json ToJson(const Entry& entry);
    // The canonical dump of ToJson(), made without it.
    void AppendTo(JsonText& out) const;

    const Entry* Find(std::string_view key) const;
    // The key's entry; a new one holds the integer 0.
    Entry& FindOrAdd(std::string_view key);
    std::string_view KeyOf(const Entry& entry) const {
        return std::string_view(_keys).substr(entry.keyBegin, entry.keyLength);
    }
    const std::vector<Entry>& Entries() const { return _entries; }
    bool Empty() const { return _entries.empty(); }
    void Clear();

    // An entry holding an integer, a boolean, or the JSON text of an entry (canonical).
    static void SetInt(Entry& entry, int value);
    static void SetBool(Entry& entry, bool value);
    void SetJson(Entry& entry, std::string_view json);

private:
    std::vector<Entry>::const_iterator LowerBound(std::string_view key) const;

    std::vector<Entry> _entries;
    std::string _keys;
    // Texts with room, for entries that take one for the first time; given back by Clear.
    std::vector<std::string> _spareTexts;
};

}  // namespace engine
