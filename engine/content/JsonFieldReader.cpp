/*
 * Fills an object's declared fields from a JSON object. The object's declaration calls one visitor
 * method for each field; that method looks the name up through Take, checks the JSON type, and
 * writes the value or sends an error with its JSON pointer to the scope. An absent field leaves
 * the target as it was. Take also records each declared name, and Finish compares that record with
 * the authored keys, so it must run after the declaration.
 */
#include "engine/content/JsonFieldReader.h"

#include <algorithm>

#include "engine/content/JsonValues.h"
#include "engine/content/NameSuggestion.h"

namespace engine {
namespace {
using nlohmann::json;

std::string PathExpected(const FieldType& type) {
    return "expected the content path of a " + type.name() + " (\"templates/Box\") or null";
}
std::string IdExpected(const FieldType& type) {
    return "expected the id of a " + type.name() + " in this file, or null";
}
}  // namespace

// Keeps references to the JSON object and the scope, so both must outlive the reader.
JsonFieldReader::JsonFieldReader(const json& fields, JsonPointer at, FieldScope& scope)
    : _fields(fields), _at(std::move(at)), _scope(scope) {}

const json* JsonFieldReader::Take(std::string_view name) {
    // Recorded before the lookup, so that Finish also knows the declared fields the file leaves
    // out.
    _declared.emplace_back(name);
    auto it = _fields.find(name);
    return it == _fields.end() ? nullptr : &*it;
}

template <class T>
void JsonFieldReader::ReadOne(std::string_view name, T& out) {
    const json* in = Take(name);
    if (!in) return;
    if (Expected expected = ReadValue(*in, out)) _scope.Error(_at / std::string(name), *expected);
}

// Passes the index with each element so callers can fill a list sized beforehand, and extends the
// pointer by it, so an error in the third entry ends in "/2".
template <class Resolve>
bool JsonFieldReader::EachElement(const json& list, const JsonPointer& at, Resolve resolve) {
    if (!list.is_array()) return false;
    for (std::size_t i = 0; i < list.size(); ++i) resolve(i, list[i], at / i);
    return true;
}

template <class T>
void JsonFieldReader::ReadList(std::string_view name, std::vector<T>& out) {
    const json* in = Take(name);
    if (!in) return;
    const JsonPointer at = _at / std::string(name);
    // Elements are read into a separate list, sized 0 for a non-array, so out stays untouched when
    // the value is not an array. A bad element is reported and the rest are still read, which
    // brings out their errors in the same pass.
    std::vector<T> values(in->is_array() ? in->size() : 0);
    const bool isList =
        EachElement(*in, at, [&](std::size_t i, const json& element, const JsonPointer& where) {
            if (Expected expected = ReadValue(element, values[i])) _scope.Error(where, *expected);
        });
    if (!isList) {
        _scope.Error(at, "expected an array");
        return;
    }
    out = std::move(values);
}

namespace {
template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};
}  // namespace

void JsonFieldReader::Value(std::string_view name, FieldValue value) {
    std::visit(
        [&](auto* slot) {
            // Chosen at compile time, since the alternatives point to different types and ReadList
            // only accepts vectors.
            if constexpr (IsList<std::remove_pointer_t<decltype(slot)>>::value) {
                ReadList(name, *slot);
            } else {
                ReadOne(name, *slot);
            }
        },
        value);
}

void JsonFieldReader::Asset(std::string_view name, const Object*& asset, FieldType type) {
    const json* in = Take(name);
    if (!in) return;
    const JsonPointer at = _at / std::string(name);
    // An authored null clears the field, unlike an absent one, which keeps its value.
    if (in->is_null()) {
        asset = nullptr;
    } else if (in->is_string()) {
        asset = _scope.Asset(in->get<std::string>(), type, at);
    } else {
        _scope.Error(at, PathExpected(type));
    }
}

void JsonFieldReader::AssetList(std::string_view name, ListSlot<const Object*> list, FieldType type) {
    const json* in = Take(name);
    if (!in) return;
    const JsonPointer at = _at / std::string(name);
    std::vector<const Object*> assets(in->is_array() ? in->size() : 0);
    // Lists are read by code that takes every entry as present, so an entry cannot be null.
    const bool isList =
        EachElement(*in, at, [&](std::size_t i, const json& element, const JsonPointer& where) {
            if (element.is_string()) {
                assets[i] = _scope.Asset(element.get<std::string>(), type, where);
            } else {
                _scope.Error(where, "expected the content path of a " + type.name() + " (\"templates/Box\")");
            }
        });
    if (!isList) {
        _scope.Error(at, "expected an array of content paths of " + type.name() + "s");
        return;
    }
    // The slot reaches the real list through its own functions, and the list needs its final size
    // before entries are written by index.
    list.resize(list.list, assets.size());
    for (std::size_t i = 0; i < assets.size(); ++i) *list.at(list.list, i) = assets[i];
}

void JsonFieldReader::Reference(std::string_view name, ObjectId& target, FieldType type) {
    const json* in = Take(name);
    if (!in) return;
    const JsonPointer at = _at / std::string(name);
    if (in->is_null()) {
        target = {};
    } else if (in->is_string()) {
        Object* found = _scope.Reference(in->get<std::string>(), type, at);
        // The field holds an id rather than a pointer; a failed lookup, already reported by the
        // scope, stores a default id.
        target = found ? found->Id() : ObjectId{};
    } else {
        _scope.Error(at, IdExpected(type));
    }
}

void JsonFieldReader::ReferenceList(std::string_view name, ListSlot<ObjectId> list, FieldType type) {
    const json* in = Take(name);
    if (!in) return;
    const JsonPointer at = _at / std::string(name);
    std::vector<ObjectId> ids(in->is_array() ? in->size() : 0);
    const bool isList =
        EachElement(*in, at, [&](std::size_t i, const json& element, const JsonPointer& where) {
            if (!element.is_string()) {
                _scope.Error(where, "expected the id of a " + type.name() + " in this file");
            } else if (Object* found = _scope.Reference(element.get<std::string>(), type, where)) {
                // An id that did not resolve leaves the default at its index, so later entries
                // keep their positions.
                ids[i] = found->Id();
            }
        });
    if (!isList) {
        _scope.Error(at, "expected an array of ids of " + type.name() + "s in this file");
        return;
    }
    list.resize(list.list, ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) *list.at(list.list, i) = ids[i];
}

void JsonFieldReader::Finish(std::string_view typeName, bool everyFieldRequired) {
    for (const auto& [key, value] : _fields.items()) {
        if (std::find(_declared.begin(), _declared.end(), key) != _declared.end()) continue;
        std::string list;
        for (const std::string& d : _declared) list += (list.empty() ? "" : ", ") + d;
        // With MoveSpeed and BoxTemplate declared, the key "MoveSped" is one edit away from
        // MoveSpeed, so the message suggests that name and then lists both fields in declaration
        // order.
        _scope.Error(_at / key, "unknown field \"" + key + "\" of " + std::string(typeName) +
                                    DidYouMean(key, _declared) +
                                    (list.empty() ? "; it has no fields" : "; its fields are " + list));
    }
    if (!everyFieldRequired) return;
    // Placed at the object itself, because a missing key has no location of its own.
    for (const std::string& d : _declared)
        if (!_fields.contains(d))
            _scope.Error(_at, "missing field \"" + d + "\": a settings record gives every field of " +
                                  std::string(typeName));
}

}  // namespace engine
