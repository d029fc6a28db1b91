#pragma once
// Writes a record's fields into a JSON object, one member per field (FieldJson.h has the
// shapes). An asset is written as its content path, null for none. References into the
// scene are not written: records have none, and scene objects do not outlive a run.

#include <string>

#include <nlohmann/json.hpp>

#include "platform/Fields.h"

namespace engine {

class RecordWriter final : public FieldVisitor {
public:
    const nlohmann::json& Result() const { return _fields; }
    // The first field that has no JSON spelling (a number that is not finite), or empty.
    const std::string& Problem() const { return _problem; }

    void Field(std::string_view name, bool& value) override;
    void Field(std::string_view name, int& value) override;
    void Field(std::string_view name, float& value) override;
    void Field(std::string_view name, std::string& value) override;
    void Field(std::string_view name, Vec2& value) override;
    void Field(std::string_view name, Vec2Int& value) override;
    void Field(std::string_view name, Vec3& value) override;
    void Field(std::string_view name, Quat& value) override;
    void Field(std::string_view name, ColorRGBA& value) override;
    void Field(std::string_view name, EaseCurve& value) override;
    void Field(std::string_view name, std::vector<ColorRGBA>& value) override;
    void Field(std::string_view name, std::vector<std::string>& value) override;
    void Asset(std::string_view name, const Object*& asset, FieldType type) override;
    void AssetList(std::string_view name, ListSlot<const Object*> list, FieldType type) override;
    void Reference(std::string_view, ObjectId&, FieldType) override {}
    void ReferenceList(std::string_view, ListSlot<ObjectId>, FieldType) override {}

private:
    void Put(std::string_view name, nlohmann::json value);

    nlohmann::json _fields = nlohmann::json::object();
    std::string _problem;
};

}  // namespace engine
