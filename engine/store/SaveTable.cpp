/*
 * Turns a parsed JSON object into a sorted array of compact entries and back, either as a JSON
 * value or as text appended to a document. Assign replaces the whole table, while LowerBound
 * serves both lookup and sorted insertion, so the order that binary search relies on is kept.
 * Entries name their keys by offset into one shared block, and text buffers pass between entries
 * and a pool of spares.
 */
#include "engine/store/SaveTable.h"

#include <algorithm>
#include <climits>

namespace engine {
namespace {
using nlohmann::json;

constexpr std::string_view kInt = "int";
constexpr std::string_view kBool = "bool";

// The one member of an entry that holds exactly that and nothing else.
const json* Only(const json& entry, std::string_view kind) {
    if (!entry.is_object() || entry.size() != 1) return nullptr;
    auto it = entry.find(kind);
    return it == entry.end() ? nullptr : &*it;
}

// Nonnegative integers are tested as unsigned first: 18446744073709551615 read as a signed 64-bit
// value would come out as -1 and pass. A float such as 3.0 fails, so Assign keeps it as JSON text.
bool FitsInt(const json& number) {
    if (number.is_number_unsigned())
        return number.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
    if (!number.is_number_integer()) return false;
    const auto value = number.get<std::int64_t>();
    return value >= INT_MIN && value <= INT_MAX;
}

}  // namespace

SaveTable::SaveTable() {
    _entries.reserve(kEntries);
    _keys.reserve(kKeyBytes);
    _spareTexts.resize(kTexts);
    for (std::string& text : _spareTexts) text.reserve(kTextRoom);
}

void SaveTable::Assign(const json& values) {
    Clear();
    if (!values.is_object()) return;
    JsonText text;
    // The library's objects are sorted by key, so the entries go in in order.
    for (const auto& [key, value] : values.items()) {
        Entry& entry = _entries.emplace_back();
        entry.keyBegin = static_cast<std::uint32_t>(_keys.size());
        entry.keyLength = static_cast<std::uint32_t>(key.size());
        _keys.append(key);
        // {"int":3} becomes an Int, but {"int":3000000000} or an object with a second member falls
        // through to the JSON branch, so nothing is lost by narrowing.
        if (const json* number = Only(value, kInt); number && FitsInt(*number)) {
            SetInt(entry, static_cast<int>(number->get<std::int64_t>()));
        } else if (const json* flag = Only(value, kBool); flag && flag->is_boolean()) {
            SetBool(entry, flag->get<bool>());
        } else {
            text.Clear();
            text.Value(value);
            SetJson(entry, text.Text());
        }
    }
}

json SaveTable::ToJson(const Entry& entry) {
    switch (entry.kind) {
        case Kind::Int:
            return json{{kInt, entry.number}};
        case Kind::Bool:
            return json{{kBool, entry.number != 0}};
        case Kind::Json:
            break;
    }
    // parse throws on malformed text and SetJson checks nothing, so the text handed to SetJson
    // must be valid JSON.
    return json::parse(entry.json);
}

json SaveTable::ToJson() const {
    json values = json::object();
    for (const Entry& entry : _entries) values[std::string(KeyOf(entry))] = ToJson(entry);
    return values;
}

void SaveTable::AppendTo(JsonText& out) const {
    out.Raw('{');
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const Entry& entry = _entries[i];
        if (i > 0) out.Raw(',');
        out.String(KeyOf(entry));
        out.Raw(':');
        switch (entry.kind) {
            case Kind::Int:
                out.Raw("{\"int\":");
                out.Integer(entry.number);
                out.Raw('}');
                break;
            case Kind::Bool:
                out.Raw(entry.number != 0 ? "{\"bool\":true}" : "{\"bool\":false}");
                break;
            case Kind::Json:
                out.Raw(entry.json);
                break;
        }
    }
    out.Raw('}');
}

std::vector<SaveTable::Entry>::const_iterator SaveTable::LowerBound(std::string_view key) const {
    return std::lower_bound(_entries.begin(), _entries.end(), key,
                            [this](const Entry& entry, std::string_view k) { return KeyOf(entry) < k; });
}

const SaveTable::Entry* SaveTable::Find(std::string_view key) const {
    auto it = LowerBound(key);
    return it != _entries.end() && KeyOf(*it) == key ? &*it : nullptr;
}

// The lookup's position doubles as the insertion point. Adding a key may move entries, so pointers
// and references obtained earlier may no longer hold afterwards.
SaveTable::Entry& SaveTable::FindOrAdd(std::string_view key) {
    auto it = LowerBound(key);
    const auto at = _entries.begin() + (it - _entries.cbegin());
    if (it != _entries.end() && KeyOf(*it) == key) return *at;
    Entry added;
    added.keyBegin = static_cast<std::uint32_t>(_keys.size());
    added.keyLength = static_cast<std::uint32_t>(key.size());
    // New names go at the end of the block whatever their place in the order, so the offsets of
    // older entries stay right.
    _keys.append(key);
    return *_entries.insert(at, std::move(added));
}

void SaveTable::Clear() {
    // Buffers that have reached kTextRoom go back to the pool until it holds kTexts; the others
    // are freed with their entries.
    for (Entry& entry : _entries)
        if (entry.json.capacity() >= kTextRoom && _spareTexts.size() < kTexts)
            _spareTexts.push_back(std::move(entry.json));
    _entries.clear();
    _keys.clear();
}

void SaveTable::SetInt(Entry& entry, int value) {
    entry.kind = Kind::Int;
    entry.number = value;
    entry.json.clear();
}

void SaveTable::SetJson(Entry& entry, std::string_view json) {
    // A 300-byte text for an entry with a small buffer takes a spare and needs no allocation; a
    // text longer than the spare's room still makes assign grow it.
    if (entry.json.capacity() < json.size() && !_spareTexts.empty()) {
        entry.json.swap(_spareTexts.back());
        _spareTexts.pop_back();
    }
    entry.kind = Kind::Json;
    entry.json.assign(json);
}

void SaveTable::SetBool(Entry& entry, bool value) {
    entry.kind = Kind::Bool;
    entry.number = value ? 1 : 0;
    entry.json.clear();
}

}  // namespace engine
