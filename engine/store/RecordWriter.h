#pragma once
// Writes a record's fields into a JSON object, one member per field, in the shapes of
// engine/json with floats widened to doubles (the store's spelling since its first format).
// An asset is written as its content path, null for none. References into the scene are not
// written: records have none, and scene objects do not outlive a run.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/json/JsonValueProblem.h"
#include "platform/Fields.h"

namespace engine {

class RecordWriter final : public FieldVisitor {
public:
    const nlohmann::json& Result() const { return _fields; }
    // The first field that has no JSON spelling (a number that is not finite), or empty; the
    // result then lacks it.
    const std::string& Problem() const { return _problem; }

    void Value(std::string_view name, FieldValue value) override;
    void Asset(std::string_view name, const Object*& asset, FieldType type) override;
    void AssetList(std::string_view name, ListSlot<const Object*> list, FieldType type) override;
    void Reference(std::string_view, ObjectId&, FieldType) override {}
    void ReferenceList(std::string_view, ListSlot<ObjectId>, FieldType) override {}

private:
    void Refuse(std::string_view name, const JsonValueProblem& problem);

    nlohmann::json _fields = nlohmann::json::object();
    std::string _problem;
};

}  // namespace engine
