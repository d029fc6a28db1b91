/*
 * Collects a record's fields as members of one JSON object. A value is converted into a local and
 * stored only if that raised no problem. The walk goes on after a refusal, so the caller must
 * check Problem() before using the result.
 */
#include "engine/store/RecordWriter.h"

#include "engine/json/ReferenceJson.h"
#include "engine/json/ValueJson.h"
#include "engine/store/FieldPlace.h"

namespace engine {

void RecordWriter::Value(std::string_view name, FieldValue value) {
    nlohmann::json written;
    if (JsonValueProblems problems = WriteJson(value, FloatSpelling::Widened, written); !problems.empty())
        return Refuse(name, problems.front());
    // A name visited twice keeps the later value.
    _fields[std::string(name)] = std::move(written);
}

void RecordWriter::Asset(std::string_view name, const Object*& asset, FieldType) {
    _fields[std::string(name)] = WriteAssetPath(asset);
}

void RecordWriter::AssetList(std::string_view name, ListSlot<const Object*> list, FieldType) {
    // Made an array explicitly, so an empty list is stored as [] and not as null.
    nlohmann::json paths = nlohmann::json::array();
    for (std::size_t i = 0, n = list.size(list.list); i < n; ++i)
        paths.push_back(WriteAssetPath(*list.at(list.list, i)));
    _fields[std::string(name)] = std::move(paths);
}

void RecordWriter::Refuse(std::string_view name, const JsonValueProblem& problem) {
    if (_problem.empty()) _problem = FieldPlace(name, problem.at) + " " + problem.what;
}

}  // namespace engine
