/*
 * Turns built objects into the plain data the editor displays, joining two sources: the built
 * object gives the values, the document tells which of them it writes. Node and Record are the
 * entry points; both hand an object and a lookup into the document to Fields, which collects
 * values with CurrentValues and pairs them by position with the declarations in FieldSchema. The
 * Authored overloads do the document lookup for components and nodes. Ids and places come from the
 * layout, so with a null layout Node returns nothing, IdOf returns an empty string and reference
 * choices hold no ids.
 */
#include "app/editor/Inspector.h"

#include <cfloat>
#include <climits>

#include "app/editor/FieldSchema.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/ReferenceTarget.h"
#include "engine/json/ReferenceJson.h"
#include "engine/json/ValueJson.h"
#include "platform/TypeRegistry.h"

using nlohmann::json;
using nlohmann::ordered_json;

namespace {
// A double holds a 32-bit int exactly, so both kinds of range can share one type without rounding
// the limits.
constexpr NumberRange kIntRange{static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)};
// The lower limit is the negated FLT_MAX because FLT_MIN is the smallest positive normal float,
// not the most negative one.
constexpr NumberRange kFloatRange{-static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)};

// The range applies to a single number, so vectors, colors and lists share the range of their
// elements. Kinds not named here have no numeric limits and give nullopt.
std::optional<NumberRange> RangeOf(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int:
        case FieldKind::Vec2Int:
        case FieldKind::IntList:
            return kIntRange;
        case FieldKind::Float:
        case FieldKind::Vec2:
        case FieldKind::Vec3:
        case FieldKind::Quat:
        case FieldKind::Color:
        case FieldKind::FloatList:
        case FieldKind::ColorList:
            return kFloatRange;
        default:
            return std::nullopt;
    }
}

// Each declared field's value as content spells it, in declaration order.
class CurrentValues final : public FieldVisitor {
public:
    explicit CurrentValues(std::function<std::string(const Object*)> idOf) : _idOf(std::move(idOf)) {}
    std::vector<json> values;

    // Like the other visits, this pushes exactly one entry per call. Fields matches entries to
    // declarations by index, so a visit that pushed none or two would shift the values after it
    // onto the wrong fields.
    void Value(std::string_view, FieldValue value) override {
        json out;
        engine::WriteJson(value, engine::FloatSpelling::Shortest, out);
        values.push_back(std::move(out));
    }
    // An enum is kept as its number, which is also what Choices offers as the value beside the
    // name, so the two can be compared.
    void Enum(std::string_view, int& value, std::span<const EnumName>) override { values.push_back(value); }
    void Asset(std::string_view, const Object*& asset, FieldType) override {
        values.push_back(engine::WriteAssetPath(asset));
    }
    void AssetList(std::string_view, ListSlot<const Object*> list, FieldType) override {
        json out = json::array();
        for (std::size_t i = 0; i < list.size(list.list); ++i)
            out.push_back(engine::WriteAssetPath(*list.at(list.list, i)));
        values.push_back(std::move(out));
    }
    void Reference(std::string_view, ObjectId& target, FieldType) override { values.push_back(Id(target)); }
    void ReferenceList(std::string_view, ListSlot<ObjectId> list, FieldType) override {
        json out = json::array();
        for (std::size_t i = 0; i < list.size(list.list); ++i) out.push_back(Id(*list.at(list.list, i)));
        values.push_back(std::move(out));
    }

private:
    // Two cases without a usable id differ: an id that resolves to no object becomes null, while a
    // live object the layout cannot name becomes an empty string.
    json Id(ObjectId id) const {
        const Object* object = Object::Resolve(id);
        if (!object) return nullptr;
        return _idOf(object);
    }
    std::function<std::string(const Object*)> _idOf;
};

// The conversion sorts object keys, since plain json does not keep insertion order. That suits
// display values; text to be written back must come from the ordered_json.
json Plain(const ordered_json& value) {
    return json(value);
}

json Vector(Vec3 v) {
    json out;
    engine::WriteJson(v, engine::FloatSpelling::Shortest, out);
    return out;
}
}  // namespace

Inspector::Inspector(const ContentDocument& doc, const BuiltContent& built, const DocumentLayout* layout)
    : _doc(doc), _built(built), _layout(layout) {}

// Looks for the object's own id first, then falls back to its node's id. With two components of
// one class on a node with id "door", the first without an id of its own gives "door", but the
// second gives an empty string, as "door" would mean the first.
std::string Inspector::IdOf(const Object* object) const {
    if (!_layout) return {};
    for (const auto& [id, named] : _layout->Ids())
        if (named == object) return id;
    // A component is also named by its node's id when it is the node's first of its class.
    const auto* component = dynamic_cast<const Component*>(object);
    if (!component) return {};
    const SceneNode& node = component->Node();
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        // The exact class is compared, so a component of a derived class does not count as the
        // first of its base class.
        if (typeid(node.ComponentAt(i)) != typeid(*component)) continue;
        // An earlier component of the same class already answers to the node's id, so this one has
        // no name.
        if (&node.ComponentAt(i) != component) return {};
        break;
    }
    for (const auto& [id, named] : _layout->Ids())
        if (named == &node) return id;
    return {};
}

// Kinds with no fixed set of values give an empty list.
std::vector<FieldChoice> Inspector::Choices(const FieldDeclaration& field) const {
    std::vector<FieldChoice> out;
    switch (field.kind) {
        case FieldKind::Enum:
            for (const EnumName& name : field.names) out.push_back({std::string(name.name), name.value});
            break;
        case FieldKind::Ease:
            // Walks the enumerators by number, both ends included. This relies on their values
            // being contiguous and on InOutBounce being the last; a curve declared after it would
            // not be offered. The choice's value is the curve's name, not its number as for Enum.
            for (int e = static_cast<int>(EaseCurve::Unset); e <= static_cast<int>(EaseCurve::InOutBounce);
                 ++e) {
                const std::string name(EaseCurveName(static_cast<EaseCurve>(e)));
                out.push_back({name, name});
            }
            break;
        case FieldKind::Asset:
        case FieldKind::AssetList:
            // Only a single asset can be chosen as null; for a list no such entry is offered.
            if (field.kind == FieldKind::Asset) out.push_back({"(none)", nullptr});
            for (const auto& record : _built.store.Settings())
                if (field.accepts->accepts(*record)) out.push_back({record->Name(), record->Name()});
            // The main scene is built once by the engine, never pointed at.
            for (const auto& blueprint : _built.store.Templates())
                if (blueprint->Name() != engine::kMainScenePath && field.accepts->accepts(*blueprint))
                    out.push_back({blueprint->Name(), blueprint->Name()});
            break;
        case FieldKind::Reference:
        case FieldKind::ReferenceList:
            if (field.kind == FieldKind::Reference) out.push_back({"(none)", nullptr});
            if (_layout)
                for (const auto& [id, object] : _layout->Ids())
                    if (engine::MatchReference(*const_cast<Object*>(object), *field.accepts))
                        out.push_back({id, id});
            break;
        default:
            break;
    }
    return out;
}

// Reads the object through its visitor and marks the fields for which `authored` returns a value.
// A class without a schema gives no fields.
std::vector<InspectedField> Inspector::Fields(
    Object& object, const std::function<const ordered_json*(std::string_view)>& authored) const {
    const FieldSchema* schema = dynamic_cast<Component*>(&object)
                                    ? FieldSchema::OfComponent(TypeRegistry::NameOf(object))
                                    : FieldSchema::OfRecord(TypeRegistry::NameOf(object));
    if (!schema) return {};
    CurrentValues current([this](const Object* o) { return IdOf(o); });
    if (auto* component = dynamic_cast<Component*>(&object)) {
        component->Fields(current);
    } else {
        // The cast is unchecked: whatever is not a Component must be a SettingsAsset, which holds
        // for the objects Node and Record pass.
        static_cast<SettingsAsset&>(object).Fields(current);
    }
    std::vector<InspectedField> out;
    // Entry i of both lists describes the same field only while the class visits its fields in
    // schema order. Stopping at the shorter list keeps both indexes in range.
    for (std::size_t i = 0; i < schema->Fields().size() && i < current.values.size(); ++i) {
        const FieldDeclaration& d = schema->Fields()[i];
        InspectedField field{d.name, d.kind, current.values[i], false, RangeOf(d.kind), Choices(d), ""};
        if (d.accepts) field.accepts = d.accepts->name();
        // A reference shows as the file spells it: a component may be named by its node's id.
        if (const ordered_json* written = authored(d.name)) {
            field.authored = true;
            if (d.kind == FieldKind::Reference || d.kind == FieldKind::ReferenceList)
                field.value = Plain(*written);
        }
        out.push_back(std::move(field));
    }
    return out;
}

// `place.own` is the index in the node's own "components"; without it the component came from an
// instance, and the node's overrides are searched instead.
const ordered_json* Inspector::Authored(const Component& component, const ComponentPlace& place,
                                        std::string_view field) const {
    const AuthoredNode* node = _doc.Find(place.node.node);
    if (!node) return nullptr;
    if (place.own) {
        const ordered_json* list = node->Find("components");
        if (!list || *place.own >= list->size()) return nullptr;
        auto fields = (*list)[*place.own].find("fields");
        if (fields == (*list)[*place.own].end()) return nullptr;
        auto value = fields->find(field);
        return value == fields->end() ? nullptr : &*value;
    }
    const ordered_json* overrides = node->Find("overrides");
    if (!overrides || !overrides->is_array() || !_layout) return nullptr;
    // Overrides are resolved to the object they reach rather than compared by text, so different
    // spellings of one component all match. The scan does not stop at a hit, because the last
    // override wins: if entries 0 and 2 both set the field, entry 2 is returned.
    const ordered_json* found = nullptr;
    for (const ordered_json& o : *overrides) {
        auto fields = o.find("fields");
        if (fields == o.end() || !fields->contains(field)) continue;
        const std::string target = o.value("target", "");
        const std::string type = o.value("component", "");
        if (_layout->OverrideHit(place.node.node, target, type) == &component)
            found = &(*fields)[std::string(field)];
    }
    return found;
}

// A node outside an instance holds the key itself. For one inside, the last override with the same
// target counts; overrides with a "component" key are passed over, since they speak of a component
// and not of the node.
const ordered_json* Inspector::Authored(const NodePlace& place, std::string_view key) const {
    const AuthoredNode* node = _doc.Find(place.node);
    if (!node) return nullptr;
    if (!place.inside) return node->Find(key);
    const ordered_json* overrides = node->Find("overrides");
    if (!overrides || !overrides->is_array() || place.target.empty()) return nullptr;
    const ordered_json* found = nullptr;
    for (const ordered_json& o : *overrides)
        if (o.value("target", "") == place.target && !o.contains("component") && o.contains(key))
            found = &o[std::string(key)];
    return found;
}

std::optional<InspectedNode> Inspector::Node(const SceneNode& built) const {
    if (!_layout) return std::nullopt;
    const std::optional<NodePlace> place = _layout->PlaceOf(built);
    if (!place) return std::nullopt;
    InspectedNode out;
    out.place = *place;
    out.name = built.Name();
    out.tag = built.Tag();
    out.active = built.ActiveSelf();
    out.position = Vector(built.LocalPosition());
    // Many Euler triples describe one rotation, so angles computed from the built rotation may
    // differ from those the file wrote. The written ones are shown when there are any.
    if (const ordered_json* rotation = Authored(*place, "rotation")) {
        out.rotation = Plain(*rotation);
    } else {
        out.rotation = Vector(built.LocalRotation().EulerAngles());
    }
    out.scale = Vector(built.LocalScale());
    if (!place->inside) {
        const AuthoredNode* node = _doc.Find(place->node);
        out.instance = node->Instance();
        if (const ordered_json* overrides = node->Find("overrides")) out.overrides = Plain(*overrides);
    } else if (!place->Editable()) {
        out.locked =
            "no id reaches this node inside its template; give it an id there to change it from this file";
    }
    for (std::size_t i = 0; i < built.ComponentCount(); ++i) {
        Component& component = built.ComponentAt(i);
        InspectedComponent c;
        c.type = TypeRegistry::NameOf(component);
        c.index = i;
        c.enabled = component.IsEnabled();
        if (std::optional<ComponentPlace> at = _layout->PlaceOf(component)) c.place = *at;
        if (!c.place.Editable())
            c.locked =
                "this " + c.type +
                " comes from a template that gives it no id, and it is not the first of its class on its "
                "node; give it an id there to change it from this file";
        // `c.place` has to be filled in before this call, because the lookup reads it to choose
        // between the component's own fields and the overrides.
        c.fields =
            Fields(component, [&](std::string_view name) { return Authored(component, c.place, name); });
        out.components.push_back(std::move(c));
    }
    return out;
}

// Values come from the record in the built store, found by the document's asset path, while the
// document's "fields" only decide what counts as authored.
std::optional<InspectedRecord> Inspector::Record() const {
    if (!_doc.IsRecord()) return std::nullopt;
    const SettingsAsset* record = _built.store.FindSettings(_doc.AssetPath());
    if (!record) return std::nullopt;
    const ordered_json* fields = _doc.Top().Find("fields");
    InspectedRecord out;
    out.type = TypeRegistry::NameOf(*record);
    // Fields needs a mutable object because visitors receive references to the members;
    // CurrentValues only reads through them, so the record stays unchanged.
    out.fields =
        Fields(*const_cast<SettingsAsset*>(record), [&](std::string_view name) -> const ordered_json* {
            // A record without "fields" still shows its values, none of them marked as authored.
            if (!fields) return nullptr;
            auto it = fields->find(name);
            return it == fields->end() ? nullptr : &*it;
        });
    return out;
}
