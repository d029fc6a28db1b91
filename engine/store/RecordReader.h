#pragma once
// Fills a record from the fields a RecordWriter wrote, in the shapes of engine/json. It goes over a record
// twice: first checking every stored field (shapes, ranges, that each asset path resolves to an asset of the
// field's type) without touching the record, then, only when all were good, applying them, so a bad stored
// record never half-fills its target. Fields the store lacks keep the record's values; stored fields the
// record no longer declares are ignored.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/json/JsonValueProblem.h"
#include "platform/Fields.h"

namespace engine {

class RecordReader final : public FieldVisitor {
public:
    enum class Mode { Check, Apply };

    // `fields` must outlive the reader.
    RecordReader(const nlohmann::json& fields, Mode mode) : _fields(fields), _mode(mode) {}

    // The first bad stored field ("field \"speed\": expected a number within float range, found
    // \"fast\""), or empty.
    const std::string& Problem() const { return _problem; }

    void Value(std::string_view name, FieldValue value) override;
    void Asset(std::string_view name, const Object*& asset, FieldType type) override;
    void AssetList(std::string_view name, ListSlot<const Object*> list, FieldType type) override;
    void Reference(std::string_view, ObjectId&, FieldType) override {}
    void ReferenceList(std::string_view, ListSlot<ObjectId>, FieldType) override {}

private:
    template <class T>
    void Read(std::string_view name, T& value);
    // The asset at a stored path, or nullptr after reporting why there is none.
    const Object* Resolve(std::string_view name, const JsonPointer& at, const std::string& path,
                          FieldType type);
    const nlohmann::json* Stored(std::string_view name) const;
    // Keeps the first problem only.
    void Report(std::string_view name, const JsonPointer& at, std::string problem);
    void Report(std::string_view name, const nlohmann::json& stored, const JsonValueProblem& problem);

    const nlohmann::json& _fields;
    Mode _mode;
    std::string _problem;
};

}  // namespace engine
