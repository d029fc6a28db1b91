#pragma once
// The fields a component or settings record class declares, in declaration order, with what
// each holds: read once per class from a default object's Fields(), the declaration every tool
// walks, so the editor knows a class exactly as the loader does.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/editor/FieldKind.h"
#include "platform/EnumNames.h"
#include "platform/Fields.h"

struct FieldDeclaration {
    std::string name;
    FieldKind kind;
    // What a reference or an asset field accepts.
    std::optional<FieldType> accepts;
    // The named values of an enum field.
    std::span<const EnumName> names;
};

class FieldSchema {
public:
    // The class registered under `typeName` (platform/TypeRegistry.h), or null when none is.
    static const FieldSchema* OfComponent(std::string_view typeName);
    static const FieldSchema* OfRecord(std::string_view typeName);
    const std::vector<FieldDeclaration>& Fields() const { return _fields; }
    const FieldDeclaration* Find(std::string_view name) const;
    // The names in declaration order, where new fields go among those a file writes.
    const std::vector<std::string>& Names() const { return _names; }

private:
    // What a Fields() call declares, given the call.
    template <class Visit>
    static std::unique_ptr<FieldSchema> Read(Visit visit);

    std::vector<FieldDeclaration> _fields;
    std::vector<std::string> _names;
};
