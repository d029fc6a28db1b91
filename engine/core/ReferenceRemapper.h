#pragma once
// Rewrites a copied component's references that pointed inside its template so that they
// point at the corresponding objects of the copy. It walks the component's declared fields.

#include <algorithm>
#include <vector>

#include "platform/Fields.h"

namespace engine {

// Template object -> its copy, as one sorted array: a scene reuses one table for every
// instantiation, so copying a template allocates nothing for the table once it has grown.
class ObjectIdRemap {
public:
    void Clear() { _pairs.clear(); }
    void Add(ObjectId from, ObjectId to) { _pairs.push_back({from, to}); }
    // After the last Add and before the first Find.
    void Sort() {
        std::sort(_pairs.begin(), _pairs.end(),
                  [](const Pair& a, const Pair& b) { return a.from.index < b.from.index; });
    }
    // The copy of `id`, or nullptr when `id` is not part of the template.
    const ObjectId* Find(ObjectId id) const {
        auto it = std::lower_bound(_pairs.begin(), _pairs.end(), id.index,
                                   [](const Pair& p, std::uint32_t index) { return p.from.index < index; });
        return it != _pairs.end() && it->from == id ? &it->to : nullptr;
    }

private:
    struct Pair {
        ObjectId from, to;
    };
    std::vector<Pair> _pairs;
};

class ReferenceRemapper final : public FieldVisitor {
public:
    explicit ReferenceRemapper(const ObjectIdRemap& map) : _map(map) {}

    void Value(std::string_view, FieldValue) override {}
    void Asset(std::string_view, const Object*&, FieldType) override {}
    void AssetList(std::string_view, ListSlot<const Object*>, FieldType) override {}
    void Reference(std::string_view, ObjectId& target, FieldType) override { Remap(target); }
    void ReferenceList(std::string_view, ListSlot<ObjectId> list, FieldType) override {
        for (std::size_t i = 0, n = list.size(list.list); i < n; ++i) Remap(*list.at(list.list, i));
    }

private:
    void Remap(ObjectId& id) const {
        if (const ObjectId* copy = _map.Find(id)) id = *copy;
    }
    const ObjectIdRemap& _map;
};

}  // namespace engine
