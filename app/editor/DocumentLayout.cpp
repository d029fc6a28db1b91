/*
 * Walks a document and the tree built from it side by side and records, by address, where the
 * built nodes and components came from. The constructor does the whole walk: WalkOwn takes the
 * nodes written in the document, while WalkTemplate and WalkInside take what an instance brings in
 * and return how many components and children that was, so the caller knows where the node's own
 * parts begin. PlaceOf, Built and OverrideHit then only look things up, and their answers hold
 * only while that built tree lives.
 */
#include "app/editor/DocumentLayout.h"

#include "platform/TypeRegistry.h"

using nlohmann::ordered_json;

namespace {
const ordered_json* ComponentsOf(const AuthoredNode& node) {
    const ordered_json* list = node.Find("components");
    return list && list->is_array() ? list : nullptr;
}

std::optional<std::string> IdOf(const ordered_json& component) {
    auto id = component.find("id");
    if (id == component.end() || !id->is_string()) return std::nullopt;
    return id->get<std::string>();
}

// An override naming a node by id and a component by class reaches the node's first of the class.
bool FirstOfItsClass(const SceneNode& node, std::size_t index) {
    const std::string name = TypeRegistry::NameOf(node.ComponentAt(index));
    for (std::size_t i = 0; i < index; ++i)
        if (TypeRegistry::NameOf(node.ComponentAt(i)) == name) return false;
    return true;
}

const Component* FirstNamed(const SceneNode& node, std::string_view typeName) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i)
        if (TypeRegistry::NameOf(node.ComponentAt(i)) == typeName) return &node.ComponentAt(i);
    return nullptr;
}
}  // namespace

// A scene's top object pairs with the holder node, while a template file pairs through the first
// child of its top, the root node. A document of another kind without nodes leaves the maps empty.
DocumentLayout::DocumentLayout(const ContentDocument& doc, const SceneNode& built, const Templates& templates)
    : _templates(templates) {
    if (doc.Kind() == engine::ContentKind::Scene) {
        WalkOwn(doc.Top(), built);
    } else if (doc.Top().ChildCount() > 0) {
        WalkOwn(doc.Top().Child(0), built);
    }
}

void DocumentLayout::WalkOwn(const AuthoredNode& authored, const SceneNode& built) {
    _nodes[&built] = {authored.Key(), false, ""};
    _built[authored.Key()] = &built;
    if (std::optional<std::string> id = authored.Id()) AddId(*id, built);
    Used used;
    if (std::optional<std::string> path = authored.Instance()) {
        const std::optional<std::string> id = authored.Id();
        // The template's parts come first in the built node, so their count is the offset of the
        // node's own. With two components and one child from the template, own component 0 is
        // built component 2 and own child 0 is built child 1. Overrides on the instance reach
        // inside even when it has no id, but references from the file need one, hence the optional
        // outer prefix.
        used = WalkTemplate(
            *path, built,
            {authored.Key(), true, "", id ? std::optional<std::string>(*id + "/") : std::nullopt});
    }
    if (const ordered_json* list = ComponentsOf(authored)) {
        for (std::size_t i = 0; i < list->size() && used.components + i < built.ComponentCount(); ++i) {
            const Component& component = built.ComponentAt(used.components + i);
            _components[&component] = {_nodes[&built], i, std::nullopt};
            if (std::optional<std::string> id = IdOf((*list)[i])) AddId(*id, component);
        }
    }
    for (std::size_t i = 0; i < authored.ChildCount() && used.children + i < built.ChildCount(); ++i)
        WalkOwn(authored.Child(i), built.Child(used.children + i));
}

DocumentLayout::Used DocumentLayout::WalkTemplate(const std::string& path, const SceneNode& built,
                                                  const Inside& inside) {
    const ContentDocument* file = _templates(path);
    if (!file || file->Top().ChildCount() == 0) return {};
    return WalkInside(file->Top().Child(0), built, inside, true);
}

DocumentLayout::Used DocumentLayout::WalkInside(const AuthoredNode& authored, const SceneNode& built,
                                                const Inside& inside, bool root) {
    const std::optional<std::string> id = authored.Id();
    if (!root) _nodes[&built] = {inside.owner, true, inside.reachable && id ? inside.prefix + *id : ""};
    // For an instance "itemArea2" holding a nested instance "sign" with a node "label", overrides
    // spell that node "sign/label" and the file's references spell it "itemArea2/sign/label".
    if (id && inside.reachable) _inner[inside.owner][inside.prefix + *id] = &built;
    if (id && inside.outer) AddId(*inside.outer + *id, built);

    Used used;
    if (std::optional<std::string> path = authored.Instance()) {
        // A nested instance without an id cuts off what is below it: no prefix can be spelled, so
        // reachable turns false and stays false further down.
        const bool named = inside.reachable && id;
        std::optional<std::string> outer;
        if (inside.outer && id) outer = *inside.outer + *id + "/";
        used =
            WalkTemplate(*path, built, {inside.owner, named, named ? inside.prefix + *id + "/" : "", outer});
    }
    // How the owner's overrides name this node: "" for the owner itself (its root), its target
    // inside, nothing when no id reaches it.
    const NodePlace& place = _nodes[&built];
    std::optional<std::string> nodeTarget;
    if (!place.inside) {
        nodeTarget = "";
    } else if (!place.target.empty()) {
        nodeTarget = place.target;
    }
    std::size_t own = 0;
    if (const ordered_json* list = ComponentsOf(authored)) {
        for (; own < list->size() && used.components + own < built.ComponentCount(); ++own) {
            const std::size_t index = used.components + own;
            const Component& component = built.ComponentAt(index);
            const std::optional<std::string> componentId = IdOf((*list)[own]);
            std::optional<OverrideTarget> reach;
            // The component's own id is the direct way to name it. Without one, an override can
            // give the node and the class, which reaches just the first of that class, so a second
            // one of the same class gets no reach and cannot be edited from this file.
            if (componentId && inside.reachable) {
                reach = OverrideTarget{inside.prefix + *componentId, ""};
                _inner[inside.owner][inside.prefix + *componentId] = &component;
            } else if (nodeTarget && FirstOfItsClass(built, index)) {
                reach = OverrideTarget{*nodeTarget, TypeRegistry::NameOf(component)};
            }
            if (componentId && inside.outer) AddId(*inside.outer + *componentId, component);
            _components[&component] = {place, std::nullopt, reach};
        }
    }
    std::size_t children = 0;
    for (; children < authored.ChildCount() && used.children + children < built.ChildCount(); ++children)
        WalkInside(authored.Child(children), built.Child(used.children + children), inside, false);
    // Counts what a nested template made as well as this node's own parts, since the caller needs
    // the offset past both.
    return {used.components + own, used.children + children};
}

std::optional<NodePlace> DocumentLayout::PlaceOf(const SceneNode& node) const {
    auto it = _nodes.find(&node);
    if (it == _nodes.end()) return std::nullopt;
    return it->second;
}

std::optional<ComponentPlace> DocumentLayout::PlaceOf(const Component& component) const {
    auto it = _components.find(&component);
    if (it == _components.end()) return std::nullopt;
    return it->second;
}

const SceneNode* DocumentLayout::Built(NodeKey key) const {
    auto it = _built.find(key);
    return it == _built.end() ? nullptr : it->second;
}

const Object* DocumentLayout::OverrideHit(NodeKey instance, std::string_view target,
                                          std::string_view component) const {
    const Object* hit = nullptr;
    if (target.empty()) {
        hit = Built(instance);
    } else if (auto ids = _inner.find(instance); ids != _inner.end()) {
        if (auto it = ids->second.find(target); it != ids->second.end()) hit = it->second;
    }
    if (!hit || component.empty()) return hit;
    // A target can also be the id of a component; asking for a class on that finds nothing.
    const auto* node = dynamic_cast<const SceneNode*>(hit);
    return node ? FirstNamed(*node, component) : nullptr;
}
