/*
 * Collects the ids a document writes, finds free ones, and copies a node's tree with new ids.
 * Copying takes two passes over the tree: the first gives each id in it a free replacement, the
 * second writes the copy and looks ids and references up in that map. The order matters, since a
 * reference may name a node that comes later in the tree. What the map does not hold, such as a
 * reference to something outside the copied tree, stays as it was.
 */
#include "app/editor/NodeIds.h"

#include <map>

#include "app/editor/FieldSchema.h"
#include "platform/TypeRegistry.h"

using nlohmann::ordered_json;

namespace {
void Collect(const AuthoredNode& node, std::set<std::string>& out) {
    if (std::optional<std::string> id = node.Id()) out.insert(*id);
    if (const ordered_json* list = node.Find("components"); list && list->is_array())
        for (const ordered_json& c : *list)
            if (c.contains("id") && c["id"].is_string()) out.insert(c["id"].get<std::string>());
    for (std::size_t i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), out);
}

// Counts from 2 and appends to the whole base, digits included: with "zone" and "zone2" taken,
// "zone" gives "zone3" and "zone2" gives "zone22".
std::string Free(const std::set<std::string>& taken, std::string_view base) {
    std::string id(base);
    for (int n = 2; taken.count(id); ++n) id = std::string(base) + std::to_string(n);
    return id;
}

class Copier {
public:
    Copier(const ContentDocument& doc, const DocumentLayout* layout) : _taken(IdsOf(doc)), _layout(layout) {}

    void Rename(const AuthoredNode& node) {
        if (std::optional<std::string> id = node.Id()) Fresh(*id);
        if (const ordered_json* list = node.Find("components"); list && list->is_array())
            for (const ordered_json& c : *list)
                if (c.contains("id") && c["id"].is_string()) Fresh(c["id"].get<std::string>());
        for (std::size_t i = 0; i < node.ChildCount(); ++i) Rename(node.Child(i));
    }

    ordered_json Copy(const AuthoredNode& node) {
        ordered_json keys = node.Keys();
        if (keys.contains("id") && keys["id"].is_string())
            keys["id"] = Renamed(keys["id"].get<std::string>());
        if (auto list = keys.find("components"); list != keys.end() && list->is_array())
            for (ordered_json& c : *list) {
                if (c.contains("id") && c["id"].is_string()) c["id"] = Renamed(c["id"].get<std::string>());
                if (c.contains("fields") && c.contains("type") && c["type"].is_string())
                    RenameReferences(c["fields"], c["type"].get<std::string>());
            }
        if (auto overrides = keys.find("overrides"); overrides != keys.end() && overrides->is_array())
            for (ordered_json& o : *overrides) {
                if (!o.contains("fields")) continue;
                const std::string type = ClassOverridden(node, o);
                if (!type.empty()) RenameReferences(o["fields"], type);
            }
        // The list is emptied and refilled from the child nodes, each through Copy, so that the
        // ids and references below are renamed too.
        if (auto children = keys.find("children"); children != keys.end()) {
            *children = ordered_json::array();
            for (std::size_t i = 0; i < node.ChildCount(); ++i) children->push_back(Copy(node.Child(i)));
        }
        return keys;
    }

private:
    // The new id counts as taken at once, so two ids of the tree cannot be given the same one.
    void Fresh(const std::string& id) {
        const std::string fresh = Free(_taken, id);
        _taken.insert(fresh);
        _renamed[id] = fresh;
    }

    // "zone2" or "zone2/target": the id itself, or one inside an instance with that id.
    std::string Renamed(const std::string& spelled) const {
        // Only the part before the first slash is looked up: with "zone2" renamed to "zone22",
        // "zone2/target" becomes "zone22/target". Without a slash, substr takes the whole string.
        const std::size_t slash = spelled.find('/');
        auto it = _renamed.find(spelled.substr(0, slash));
        if (it == _renamed.end()) return spelled;
        return it->second + (slash == std::string::npos ? "" : spelled.substr(slash));
    }

    // Goes by the declared kind of each field, so a plain string that happens to equal an id is
    // left alone, as is a field the schema does not know.
    void RenameReferences(ordered_json& fields, const std::string& type) const {
        const FieldSchema* schema = FieldSchema::OfComponent(type);
        if (!schema || !fields.is_object()) return;
        for (auto& [name, value] : fields.items()) {
            const FieldDeclaration* d = schema->Find(name);
            if (!d) continue;
            if (d->kind == FieldKind::Reference && value.is_string())
                value = Renamed(value.get<std::string>());
            if (d->kind == FieldKind::ReferenceList && value.is_array())
                for (ordered_json& entry : value)
                    if (entry.is_string()) entry = Renamed(entry.get<std::string>());
        }
    }

    // The class of the component an override's fields go to.
    std::string ClassOverridden(const AuthoredNode& instance, const ordered_json& o) const {
        // A class named in the override wins over the layout. The result is empty when there is no
        // layout or the hit is no component, and Copy then leaves that override's references
        // unchanged.
        if (o.contains("component") && o["component"].is_string()) return o["component"].get<std::string>();
        if (!_layout) return {};
        const Object* hit = _layout->OverrideHit(instance.Key(), o.value("target", ""), "");
        return dynamic_cast<const Component*>(hit) ? TypeRegistry::NameOf(*hit) : std::string();
    }

    std::set<std::string> _taken;
    std::map<std::string, std::string> _renamed;
    const DocumentLayout* _layout;
};
}  // namespace

std::set<std::string> IdsOf(const ContentDocument& doc) {
    std::set<std::string> out;
    Collect(doc.Top(), out);
    return out;
}

std::string FreeId(const ContentDocument& doc, std::string_view base) {
    return Free(IdsOf(doc), base);
}

ordered_json CopyWithFreshIds(const ContentDocument& doc, const AuthoredNode& node,
                              const DocumentLayout* layout) {
    Copier copier(doc, layout);
    copier.Rename(node);
    return copier.Copy(node);
}
