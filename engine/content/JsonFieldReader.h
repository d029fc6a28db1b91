#pragma once
// Authors an object through its Fields() declaration from a JSON object of field values
// ("fields": {"MoveSpeed": 1.2, "BoxTemplate": "templates/Box"}). Every value is checked
// against the declared type; asset paths and local ids resolve through the file's scope.
//
//   JsonFieldReader reader(fields, at / "fields", scope);
//   record.Fields(reader);
//   reader.Finish("SMoneySettings", /*everyFieldRequired=*/true);

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldScope.h"
#include "engine/json/ReferenceJson.h"
#include "platform/Fields.h"

namespace engine {

class JsonFieldReader final : public FieldVisitor {
public:
    // `fields` must be a JSON object.
    JsonFieldReader(const nlohmann::json& fields, JsonPointer at, FieldScope& scope);

    // Reports the authored names that no declaration took, and with `everyFieldRequired`
    // the declared fields the file left out.
    void Finish(std::string_view typeName, bool everyFieldRequired);

    void Value(std::string_view name, FieldValue value) override;
    void Asset(std::string_view name, const Object*& asset, FieldType type) override;
    void AssetList(std::string_view name, ListSlot<const Object*> list, FieldType type) override;
    void Reference(std::string_view name, ObjectId& target, FieldType type) override;
    void ReferenceList(std::string_view name, ListSlot<ObjectId> list, FieldType type) override;

private:
    // The authored value of a declared field, or nullptr when the file does not give it.
    const nlohmann::json* Take(std::string_view name);
    // The path or id of each entry of an authored list, the bad ones reported and left empty;
    // false when the list itself is no list.
    bool ReadList(const nlohmann::json& in, const JsonPointer& at, ReferenceKind kind, FieldType type,
                  std::vector<std::optional<std::string>>& spellings);

    const nlohmann::json& _fields;
    JsonPointer _at;
    FieldScope& _scope;
    std::vector<std::string> _declared;
};

}  // namespace engine
