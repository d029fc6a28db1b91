/*
 * Encodes each visited field and collects the results under the field names in one JSON object.
 * All kinds of field end in Put, which also watches for numbers JSON cannot hold.
 */
#include "engine/store/RecordWriter.h"

#include "engine/store/FieldJson.h"

namespace engine {
namespace {
nlohmann::json PathOf(const Object* asset) {
    return asset ? nlohmann::json(asset->Name()) : nlohmann::json();
}
}  // namespace

void RecordWriter::Value(std::string_view name, FieldValue value) {
    std::visit([&](auto* slot) { Put(name, Encode(*slot)); }, value);
}

void RecordWriter::Asset(std::string_view name, const Object*& asset, FieldType) {
    Put(name, PathOf(asset));
}

void RecordWriter::AssetList(std::string_view name, ListSlot<const Object*> list, FieldType) {
    nlohmann::json paths = nlohmann::json::array();
    for (std::size_t i = 0, n = list.size(list.list); i < n; ++i)
        paths.push_back(PathOf(*list.at(list.list, i)));
    Put(name, std::move(paths));
}

// A bad value is still stored, so the caller must check Problem() before using Result(). A
// repeated name overwrites the earlier value.
void RecordWriter::Put(std::string_view name, nlohmann::json value) {
    if (_problem.empty() && !AllFinite(value))
        _problem = "field \"" + std::string(name) + "\" is not a finite number";
    _fields[std::string(name)] = std::move(value);
}

}  // namespace engine
