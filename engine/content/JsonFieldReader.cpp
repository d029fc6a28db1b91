/*
 * Fills an object's fields from a JSON object while the object's declaration calls one visitor
 * method per field. Take looks the name up and remembers it, the method reads the value, and
 * problems go to the scope under the field's own JSON pointer. A field the JSON does not give
 * keeps its present value. Finish compares the remembered names with the JSON's keys, so it must
 * run after the declaration has visited its fields.
 */
#include "engine/content/JsonFieldReader.h"

#include <algorithm>

#include "engine/content/NameSuggestion.h"
#include "engine/json/ValueJson.h"

namespace engine {
using nlohmann::json;

JsonFieldReader::JsonFieldReader(const json& fields, JsonPointer at, FieldScope& scope)
    : _fields(fields), _at(std::move(at)), _scope(scope) {}

const json* JsonFieldReader::Take(std::string_view name) {
    // Remembered before the lookup, so a declared field the JSON leaves out still counts for
    // Finish.
    _declared.emplace_back(name);
    auto it = _fields.find(name);
    return it == _fields.end() ? nullptr : &*it;
}

bool JsonFieldReader::ReadList(const json& in, const JsonPointer& at, ReferenceKind kind, FieldType type,
                               std::vector<std::optional<std::string>>& spellings) {
    // The result of Report is dropped: a bad entry is reported but does not stop the good ones
    // from being read.
    _scope.Report(at, ReadReferenceList(in, kind, type, NullEntries::Refused, spellings));
    return in.is_array();
}

void JsonFieldReader::Value(std::string_view name, FieldValue value) {
    if (const json* in = Take(name)) _scope.Report(_at / std::string(name), ReadJson(*in, value));
}

void JsonFieldReader::Asset(std::string_view name, const Object*& asset, FieldType type) {
    const json* in = Take(name);
    if (!in) return;
    const JsonPointer at = _at / std::string(name);
    std::optional<std::string> path;
    // A malformed value leaves the asset as it was; a value read without problems but without a
    // path clears it to nullptr.
    if (!_scope.Report(at, ReadReference(*in, ReferenceKind::AssetPath, type, path))) return;
    asset = path ? _scope.Asset(*path, type, at) : nullptr;
}

void JsonFieldReader::AssetList(std::string_view name, ListSlot<const Object*> list, FieldType type) {
    const json* in = Take(name);
    if (!in) return;
    const JsonPointer at = _at / std::string(name);
    std::vector<std::optional<std::string>> paths;
    if (!ReadList(*in, at, ReferenceKind::AssetPath, type, paths)) return;
    // Sized by the entries read, bad ones included, so slot i and the pointer at / i speak of the
    // same entry.
    list.resize(list.list, paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i)
        *list.at(list.list, i) = paths[i] ? _scope.Asset(*paths[i], type, at / i) : nullptr;
}

void JsonFieldReader::Reference(std::string_view name, ObjectId& target, FieldType type) {
    const json* in = Take(name);
    if (!in) return;
    const JsonPointer at = _at / std::string(name);
    std::optional<std::string> id;
    if (!_scope.Report(at, ReadReference(*in, ReferenceKind::LocalId, type, id))) return;
    Object* found = id ? _scope.Reference(*id, type, at) : nullptr;
    // The field holds the object's id, not a pointer; an id that did not resolve becomes the empty
    // ObjectId.
    target = found ? found->Id() : ObjectId{};
}

void JsonFieldReader::ReferenceList(std::string_view name, ListSlot<ObjectId> list, FieldType type) {
    const json* in = Take(name);
    if (!in) return;
    const JsonPointer at = _at / std::string(name);
    std::vector<std::optional<std::string>> ids;
    if (!ReadList(*in, at, ReferenceKind::LocalId, type, ids)) return;
    list.resize(list.list, ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        Object* found = ids[i] ? _scope.Reference(*ids[i], type, at / i) : nullptr;
        *list.at(list.list, i) = found ? found->Id() : ObjectId{};
    }
}

void JsonFieldReader::Finish(std::string_view typeName, bool everyFieldRequired) {
    for (const auto& [key, value] : _fields.items()) {
        if (std::find(_declared.begin(), _declared.end(), key) != _declared.end()) continue;
        std::string list;
        for (const std::string& d : _declared) list += (list.empty() ? "" : ", ") + d;
        _scope.Error(_at / key, "unknown field \"" + key + "\" of " + std::string(typeName) +
                                    DidYouMean(key, _declared) +
                                    (list.empty() ? "; it has no fields" : "; its fields are " + list));
    }
    if (!everyFieldRequired) return;
    // An omitted field is one error at the object itself, since it has no place of its own to
    // point to.
    for (const std::string& d : _declared)
        if (!_fields.contains(d))
            _scope.Error(_at, "missing field \"" + d + "\": a settings record gives every field of " +
                                  std::string(typeName));
}

}  // namespace engine
