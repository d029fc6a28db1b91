#pragma once
// Rewrites a copied component's references that pointed inside its template so that they
// point at the corresponding objects of the copy. It walks the component's declared fields.

#include <unordered_map>

#include "platform/Fields.h"

namespace engine {

struct ObjectIdHash {
    std::size_t operator()(const ObjectId& id) const noexcept {
        return (static_cast<std::size_t>(id.generation) << 32) ^ id.index;
    }
};
using ObjectIdMap = std::unordered_map<ObjectId, ObjectId, ObjectIdHash>;

class ReferenceRemapper final : public FieldVisitor {
public:
    explicit ReferenceRemapper(const ObjectIdMap& map) : _map(map) {}

    void Value(std::string_view, FieldValue) override {}
    void Asset(std::string_view, const Object*&, FieldType) override {}
    void AssetList(std::string_view, ListSlot<const Object*>, FieldType) override {}
    void Reference(std::string_view, ObjectId& target, FieldType) override { Remap(target); }
    void ReferenceList(std::string_view, ListSlot<ObjectId> list, FieldType) override {
        for (std::size_t i = 0, n = list.size(list.list); i < n; ++i) Remap(*list.at(list.list, i));
    }

private:
    void Remap(ObjectId& id) const {
        if (auto it = _map.find(id); it != _map.end()) id = it->second;
    }
    const ObjectIdMap& _map;
};

}  // namespace engine
