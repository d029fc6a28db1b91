#include "app/check/rules/Wiring.h"

#include <string>

#include "engine/core/Assert.h"
#include "platform/Fields.h"
#include "platform/TypeRegistry.h"

namespace {

// Reads one reference field of an object by name: whether it is a list, and whether it holds
// a reference (one entry, for a list).
class WireReader final : public FieldVisitor {
public:
    explicit WireReader(std::string_view field) : _field(field) {}

    bool found = false;
    bool list = false;
    bool set = false;

    void Value(std::string_view, FieldValue) override {}
    void Asset(std::string_view name, const Object*& asset, FieldType) override {
        if (Take(name, false)) set = asset != nullptr;
    }
    void AssetList(std::string_view name, ListSlot<const Object*> slots, FieldType) override {
        if (Take(name, true)) set = slots.size(slots.list) > 0;
    }
    void Reference(std::string_view name, ObjectId& target, FieldType) override {
        if (Take(name, false)) set = Object::Resolve(target) != nullptr;
    }
    void ReferenceList(std::string_view name, ListSlot<ObjectId> slots, FieldType) override {
        if (Take(name, true)) set = slots.size(slots.list) > 0;
    }

private:
    bool Take(std::string_view name, bool isList) {
        if (name != _field) return false;
        found = true;
        list = isList;
        return true;
    }
    std::string_view _field;
};

}  // namespace

void CheckWires(CheckContext& check, const Component& component, const Placement& at,
                std::initializer_list<Wire> wires) {
    for (const Wire& wire : wires) {
        WireReader reader(wire.field);
        // The visitor only reads; Fields() is declared once for readers and writers alike.
        const_cast<Component&>(component).Fields(reader);
        const std::string field = wire.field;
        // A rule naming a field the class does not declare is the rule's mistake, not the content's.
        PY_ASSERT(reader.found,
                  (TypeRegistry::NameOf(component) + " declares no reference field " + field).c_str());
        if (!reader.set)
            check.Report(at, check.Where(component, field),
                         field + (reader.list ? " is empty; " : " is null; ") + wire.why);
    }
}
