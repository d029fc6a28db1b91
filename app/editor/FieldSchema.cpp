/*
 * Learns which fields a class declares by making a default object of it and passing a visitor
 * through its Fields(). The visitor turns each call into a declaration and ignores the value it is
 * handed. The type registry supplies the object, and the finished schema goes into a cache, so
 * later lookups of the same class return the same pointer without making another object.
 */
#include "app/editor/FieldSchema.h"

#include <algorithm>
#include <map>
#include <memory>
#include <type_traits>

#include "platform/Component.h"
#include "platform/SettingsAsset.h"
#include "platform/Template.h"
#include "platform/TypeRegistry.h"

namespace {

class Declarations final : public FieldVisitor {
public:
    explicit Declarations(std::vector<FieldDeclaration>& out) : _out(out) {}

    void Value(std::string_view name, FieldValue value) override {
        // Indexed by the position of the alternative held in FieldValue, so the order must match
        // that variant: index 2 gives Float. Enum is absent because enums arrive through Enum()
        // below.
        static constexpr FieldKind kinds[] = {
            FieldKind::Bool,      FieldKind::Int,       FieldKind::Float,   FieldKind::String,
            FieldKind::Vec2,      FieldKind::Vec2Int,   FieldKind::Vec3,    FieldKind::Quat,
            FieldKind::Color,     FieldKind::Ease,      FieldKind::IntList, FieldKind::FloatList,
            FieldKind::ColorList, FieldKind::StringList};
        // Compares the counts only; two entries swapped in the table would still compile.
        static_assert(std::size(kinds) == std::variant_size_v<FieldValue>, "a kind for every value kind");
        Add(name, kinds[value.index()], std::nullopt, {});
    }
    void Enum(std::string_view name, int&, std::span<const EnumName> names) override {
        // An int declared without named values is a plain number, so it becomes Int and offers no
        // names.
        Add(name, names.empty() ? FieldKind::Int : FieldKind::Enum, std::nullopt, names);
    }
    void Asset(std::string_view name, const Object*&, FieldType type) override {
        Add(name, FieldKind::Asset, type, {});
    }
    void AssetList(std::string_view name, ListSlot<const Object*>, FieldType type) override {
        Add(name, FieldKind::AssetList, type, {});
    }
    void Reference(std::string_view name, ObjectId&, FieldType type) override {
        Add(name, FieldKind::Reference, type, {});
    }
    void ReferenceList(std::string_view name, ListSlot<ObjectId>, FieldType type) override {
        Add(name, FieldKind::ReferenceList, type, {});
    }

private:
    void Add(std::string_view name, FieldKind kind, std::optional<FieldType> accepts,
             std::span<const EnumName> names) {
        // The name is copied, but `names` stays a span, so the enum table it views must outlive
        // the object that declared it.
        _out.push_back({std::string(name), kind, accepts, names});
    }
    std::vector<FieldDeclaration>& _out;
};

// Schemas are kept for the process, like the registry they are read from.
template <class Make>
const FieldSchema* Cached(std::map<std::string, std::unique_ptr<FieldSchema>, std::less<>>& cache,
                          std::string_view typeName, Make make) {
    if (auto it = cache.find(typeName); it != cache.end()) return it->second.get();
    std::unique_ptr<FieldSchema> schema = make();
    const FieldSchema* out = schema.get();
    // The map owns the schema through a pointer, so the address handed out stays valid as more
    // classes are added.
    cache.emplace(std::string(typeName), std::move(schema));
    return out;
}
}  // namespace

template <class Visit>
std::unique_ptr<FieldSchema> FieldSchema::Read(Visit visit) {
    auto schema = std::make_unique<FieldSchema>();
    Declarations visitor(schema->_fields);
    visit(visitor);
    // Filled after the visit, so both lists have the same order and length.
    for (const FieldDeclaration& d : schema->_fields) schema->_names.push_back(d.name);
    return schema;
}

const FieldSchema* FieldSchema::OfComponent(std::string_view typeName) {
    static std::map<std::string, std::unique_ptr<FieldSchema>, std::less<>> cache;
    const TypeRegistry::ComponentType* type = TypeRegistry::FindComponent(typeName);
    // An unregistered name returns before the cache is touched, so null is not remembered.
    if (!type) return nullptr;
    return Cached(cache, typeName, [&] {
        // A blueprint's node: a component on it gets no lifecycle moments.
        Template scratch("schema");
        Component& component = type->add(scratch.Root());
        return Read([&](FieldVisitor& v) { component.Fields(v); });
    });
}

const FieldSchema* FieldSchema::OfRecord(std::string_view typeName) {
    // Separate from the component cache, so a record and a component sharing a type name cannot
    // get each other's schema.
    static std::map<std::string, std::unique_ptr<FieldSchema>, std::less<>> cache;
    const TypeRegistry::SettingsType* type = TypeRegistry::FindSettings(typeName);
    if (!type) return nullptr;
    return Cached(cache, typeName, [&] {
        std::unique_ptr<SettingsAsset> record = type->create();
        return Read([&](FieldVisitor& v) { record->Fields(v); });
    });
}

const FieldDeclaration* FieldSchema::Find(std::string_view name) const {
    auto it = std::find_if(_fields.begin(), _fields.end(),
                           [&](const FieldDeclaration& d) { return d.name == name; });
    return it == _fields.end() ? nullptr : &*it;
}
