/*
 * Visits a record's fields and looks each one up by name in a stored JSON object. Every visit ends
 * in one of three ways: the field is absent and the record's value stays, the stored value is bad
 * and Report notes it, or it is good and is assigned in Apply mode alone. Both modes run the same
 * decoding and asset lookup, so a clean Check pass tells what an Apply pass over the same data
 * will accept. The caller has to look at Problem() between the two.
 */
#include "engine/store/RecordReader.h"

#include <vector>

#include "engine/store/FieldJson.h"
#include "platform/Resources.h"

namespace engine {
namespace {
// Enough of a bad value to recognise it in a log line.
constexpr std::size_t kShownValueLength = 40;

// Makes one line of text for the log. The replace handler matters because dump would otherwise
// throw on a string that is not valid UTF-8. Text over 40 bytes is cut to 40 and gets three dots.
std::string Shown(const nlohmann::json& value) {
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > kShownValueLength) text = text.substr(0, kShownValueLength) + "...";
    return text;
}
// What a stored value of each kind looks like, for the log line about a bad one.
std::string_view Expected(const bool*) {
    return "true or false";
}
std::string_view Expected(const int*) {
    return "a 32-bit integer";
}
std::string_view Expected(const float*) {
    return "a float";
}
std::string_view Expected(const std::string*) {
    return "a string";
}
std::string_view Expected(const Vec2*) {
    return "[x, y]";
}
std::string_view Expected(const Vec2Int*) {
    return "[x, y] of integers";
}
std::string_view Expected(const Vec3*) {
    return "[x, y, z]";
}
std::string_view Expected(const Quat*) {
    return "[x, y, z, w]";
}
std::string_view Expected(const ColorRGBA*) {
    return "[r, g, b, a]";
}
std::string_view Expected(const EaseCurve*) {
    return "an ease name";
}
std::string_view Expected(const std::vector<int>*) {
    return "a list of 32-bit integers";
}
std::string_view Expected(const std::vector<float>*) {
    return "a list of floats";
}
std::string_view Expected(const std::vector<ColorRGBA>*) {
    return "a list of [r, g, b, a]";
}
std::string_view Expected(const std::vector<std::string>*) {
    return "a list of strings";
}
}  // namespace

// Decodes into a local first, because a failed Decode may leave its output half set: for [1, "x"]
// as a Vec2, x is already written when y fails. The record's own value is touched only after the
// whole decode succeeded.
template <class T>
void RecordReader::Read(std::string_view name, T& value, std::string_view expected) {
    const nlohmann::json* stored = Stored(name);
    if (!stored) return;
    T decoded{};
    if (!Decode(*stored, decoded))
        return Report(name, "expected " + std::string(expected) + ", found " + Shown(*stored));
    if (_mode == Mode::Apply) value = std::move(decoded);
}

void RecordReader::Value(std::string_view name, FieldValue value) {
    // The slot's pointer type picks both the Decode overload and the Expected text, so a new kind
    // of field value needs one of each.
    std::visit([&](auto* slot) { Read(name, *slot, Expected(slot)); }, value);
}

// An absent field and a stored null differ: absent keeps the record's asset, null clears it.
void RecordReader::Asset(std::string_view name, const Object*& asset, FieldType type) {
    const nlohmann::json* stored = Stored(name);
    const Object* resolved = nullptr;
    if (stored && Resolve(name, *stored, type, resolved) && _mode == Mode::Apply) asset = resolved;
}

void RecordReader::AssetList(std::string_view name, ListSlot<const Object*> list, FieldType type) {
    const nlohmann::json* stored = Stored(name);
    if (!stored) return;
    if (!stored->is_array()) return Report(name, "expected a list of asset paths, found " + Shown(*stored));
    // Every path is resolved into this list before the record's list is resized, so one bad
    // element leaves the target as it was. An empty stored array empties the target.
    std::vector<const Object*> resolved(stored->size());
    for (std::size_t i = 0; i < resolved.size(); ++i)
        if (!Resolve(name, (*stored)[i], type, resolved[i])) return;
    if (_mode == Mode::Check) return;
    list.resize(list.list, resolved.size());
    for (std::size_t i = 0; i < resolved.size(); ++i) *list.at(list.list, i) = resolved[i];
}

bool RecordReader::Resolve(std::string_view name, const nlohmann::json& stored, FieldType type,
                           const Object*& out) {
    // Null is how RecordWriter spells a field without an asset, so it is a good value and skips
    // the type check.
    if (stored.is_null()) {
        out = nullptr;
        return true;
    }
    if (!stored.is_string()) {
        Report(name, "expected an asset path, found " + Shown(stored));
        return false;
    }
    const std::string& path = stored.get_ref<const std::string&>();
    const Object* found = Resources::FindSettings(path);
    // Templates are searched only when no settings asset has the path. A settings asset of the
    // wrong type is therefore reported, even if a template has the same path.
    if (!found) found = Resources::FindTemplate(path);
    if (!found) {
        Report(name, "no asset \"" + path + "\" in the resources");
        return false;
    }
    if (!type.accepts(*found)) {
        Report(name, "\"" + path + "\" is not a " + type.name());
        return false;
    }
    out = found;
    return true;
}

// The pointer leads into _fields, so it holds only as long as that JSON is neither changed nor
// destroyed.
const nlohmann::json* RecordReader::Stored(std::string_view name) const {
    auto it = _fields.find(name);
    return it == _fields.end() ? nullptr : &*it;
}

// Keeps the first problem and drops later ones; the visit itself goes on through the remaining
// fields.
void RecordReader::Report(std::string_view name, std::string problem) {
    if (_problem.empty()) _problem = "field \"" + std::string(name) + "\": " + problem;
}

}  // namespace engine
