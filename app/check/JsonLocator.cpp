/*
 * Turns a built component or a settings record back into a JSON pointer into the file that
 * authored it. The component's node becomes a path of child indexes from the blueprint's root, and
 * that path is walked down the parsed file for as long as the file writes the nodes itself. Where
 * a nested template takes over, the instance's overrides are searched, and their target ids are
 * resolved through the template's own file into the same built indexes, so the two can be
 * compared. Parsed files are kept between calls.
 */
#include "app/check/JsonLocator.h"

#include <algorithm>
#include <charconv>

#include "engine/content/ContentPaths.h"
#include "engine/content/JsonParse.h"
#include "platform/SceneNode.h"
#include "platform/Template.h"
#include "platform/TypeRegistry.h"

namespace {
using nlohmann::json;

// Only the key's presence counts here; Resolve is what insists that its value is a string.
bool IsInstance(const json& j) {
    return j.is_object() && j.contains("instance");
}

// Null unless the key is there with exactly this type, so a malformed entry reads like a missing
// one and callers test only for null.
const json* Member(const json& j, const char* key, json::value_t type) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    return it != j.end() && it->type() == type ? &*it : nullptr;
}
const json* Array(const json& j, const char* key) {
    return Member(j, key, json::value_t::array);
}
std::size_t Count(const json* list) {
    return list ? list->size() : 0;
}

// Where this node's own entries start among the built ones: a nested template's come first,
// and outer instances' come after.
std::size_t FirstOwn(const json& j, std::size_t built, std::size_t own, std::size_t after) {
    // With 6 built children, 2 written here and 1 appended by an outer instance, the own ones
    // start at 6 - 2 - 1 = 3. The size test keeps the unsigned subtraction from wrapping when file
    // and built node disagree.
    return IsInstance(j) && built >= own + after ? built - own - after : 0;
}

std::size_t ChildIndex(const SceneNode& parent, const SceneNode& child) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        if (&parent.Child(i) == &child) return i;
    // One past the end means not found.
    return parent.ChildCount();
}
std::size_t ComponentIndex(const SceneNode& node, const Component& component) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i)
        if (&node.ComponentAt(i) == &component) return i;
    return node.ComponentCount();
}

// An override that names its component by type alone means the first of that type on the node, so
// a second one of the same type must not match.
bool FirstOfItsType(const Component& component) {
    const std::string type = TypeRegistry::NameOf(component);
    const SceneNode& node = component.Node();
    for (std::size_t i = 0; i < node.ComponentCount(); ++i)
        if (TypeRegistry::NameOf(node.ComponentAt(i)) == type) return &node.ComponentAt(i) == &component;
    return false;
}

// Down the fields of `value` along `field` ("a/3/b"), as far as they are written.
std::string FieldPointer(const json* value, json::json_pointer at, std::string_view field) {
    const json* fields = Member(*value, "fields", json::value_t::object);
    if (!fields) return at.to_string();
    value = fields;
    at /= "fields";
    while (!field.empty()) {
        const std::size_t slash = field.find('/');
        const std::string_view part = field.substr(0, slash);
        field = slash == std::string_view::npos ? std::string_view() : field.substr(slash + 1);
        if (value->is_object()) {
            auto it = value->find(std::string(part));
            if (it == value->end()) break;
            value = &*it;
            at /= std::string(part);
        } else if (value->is_array()) {
            std::size_t index = 0;
            auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), index);
            // The whole part must be a number within the array: "3x" stops the walk just as an
            // index past the end does.
            if (ec != std::errc() || end != part.data() + part.size() || index >= value->size()) break;
            value = &(*value)[index];
            at /= index;
        } else {
            break;
        }
    }
    return at.to_string();
}
}  // namespace

JsonLocator::JsonLocator(const std::vector<engine::ContentFile>& files) {
    // Keeps pointers into the caller's vector, and of two files with one path the first stays.
    for (const engine::ContentFile& file : files) _files.emplace(file.path, &file);
}

JsonLocator::~JsonLocator() = default;

const nlohmann::json* JsonLocator::Document(std::string_view assetPath) const {
    const std::string file = engine::FileOfAssetPath(assetPath);
    if (auto it = _parsed.find(file); it != _parsed.end()) return it->second.get();
    auto text = _files.find(file);
    if (text == _files.end()) return nullptr;
    engine::ParsedJson parsed = engine::ParseJson(text->second->text);
    // The slot is made before the parse result is looked at, so a text that does not parse leaves
    // a null entry and is not parsed again. Documents sit behind unique_ptr, so pointers into them
    // stay valid as the map grows.
    auto& slot = _parsed[file];
    if (!parsed.value.is_discarded()) slot = std::make_unique<json>(std::move(parsed.value));
    return slot.get();
}

std::string JsonLocator::Where(const Template& blueprint, const Component& component,
                               std::string_view field) const {
    std::vector<std::size_t> path;
    const SceneNode* top = &component.Node();
    // Indexes are gathered from the node upward, hence the reverse below; the loop leaves `top` at
    // the root of the component's tree.
    for (const SceneNode* up = top->Parent(); up; top = up, up = up->Parent())
        path.push_back(ChildIndex(*up, *top));
    std::reverse(path.begin(), path.end());
    // A component from another tree has no place in this file.
    if (top != &blueprint.Root()) return {};
    const json* doc = Document(blueprint.Name());
    const json* nodes = doc ? Array(*doc, "nodes") : nullptr;
    if (!nodes || nodes->empty()) return {};

    // The main scene's root holds the scene's root nodes, one per entry of "nodes".
    std::size_t depth = 0;
    Cursor at{&(*nodes)[0], Pointer("/nodes/0"), top};
    if (blueprint.Name() == engine::kMainScenePath) {
        // A component on the scene's root itself has no entry in "nodes". Otherwise path {2, 0}
        // starts at "/nodes/2" and goes on to its child 0.
        if (path.empty() || path[0] >= nodes->size()) return {};
        at = {&(*nodes)[path[0]], Pointer("/nodes") / path[0], &top->Child(path[0])};
        depth = 1;
    }
    // Down the nodes this file writes itself.
    for (; depth < path.size(); ++depth) {
        const json* children = Array(*at.j, "children");
        const std::size_t first = FirstOwn(*at.j, at.built->ChildCount(), Count(children), 0);
        const std::size_t child = path[depth];
        // An index below `first` belongs to the nested template, so the file writes nothing deeper
        // here and `at` stays on the instance.
        if (child < first || child - first >= Count(children)) break;
        at = {&(*children)[child - first], at.at / "children" / (child - first), &at.built->Child(child)};
    }
    const std::vector<std::size_t> below(path.begin() + static_cast<std::ptrdiff_t>(depth), path.end());
    const std::optional<Place> place = ComponentIn(at, below, component);
    // With neither an own entry nor an override for the component, the deepest node reached in
    // this file is named instead.
    return place ? FieldPointer(place->value, place->at, field) : at.at.to_string();
}

std::string JsonLocator::Where(const SettingsAsset& record, std::string_view field) const {
    // A record is a whole document, so its pointer starts at the file's root.
    const json* doc = Document(record.Name());
    return doc ? FieldPointer(doc, Pointer(), field) : std::string();
}

std::optional<JsonLocator::Place> JsonLocator::ComponentIn(const Cursor& node,
                                                           const std::vector<std::size_t>& below,
                                                           const Component& component) const {
    // Only a component on this very node can be among its own entries; anything deeper can be
    // reached only through an override.
    if (below.empty()) {
        const json* components = Array(*node.j, "components");
        const std::size_t first =
            FirstOwn(*node.j, node.built->ComponentCount(), Count(components), node.componentsAfter);
        const std::size_t index = ComponentIndex(*node.built, component);
        if (index >= first && index - first < Count(components))
            return Place{&(*components)[index - first], node.at / "components" / (index - first)};
    }
    return IsInstance(*node.j) ? OverrideFor(node, below, component) : std::nullopt;
}

std::optional<JsonLocator::Place> JsonLocator::OverrideFor(const Cursor& instance,
                                                           const std::vector<std::size_t>& below,
                                                           const Component& component) const {
    const json* overrides = Array(*instance.j, "overrides");
    if (!overrides) return std::nullopt;
    const std::string type = TypeRegistry::NameOf(component);
    for (std::size_t k = 0; k < overrides->size(); ++k) {
        const json& o = (*overrides)[k];
        const json* target = Member(o, "target", json::value_t::string);
        // An override without a target means the instance's own root, which is the empty path.
        std::optional<Target> named = target ? Resolve(instance, target->get_ref<const std::string&>())
                                             : std::optional<Target>(Target{});
        if (!named || named->path != below) continue;
        const json* kind = Member(o, "component", json::value_t::string);
        // A target that names a component by its id is compared by built index, and the type name
        // then plays no part.
        const bool matches =
            named->component
                ? *named->component == ComponentIndex(component.Node(), component)
                : kind && kind->get_ref<const std::string&>() == type && FirstOfItsType(component);
        if (matches) return Place{&o, instance.at / "overrides" / k};
    }
    return std::nullopt;
}

// An id inside an instance is "<id>" of the instanced template, or "<instance id>/<id inside>".
std::optional<JsonLocator::Target> JsonLocator::Resolve(const Cursor& instance, std::string_view id) const {
    const json* path = Member(*instance.j, "instance", json::value_t::string);
    const json* doc = path ? Document(path->get_ref<const std::string&>()) : nullptr;
    const json* nodes = doc ? Array(*doc, "nodes") : nullptr;
    if (!nodes || nodes->size() != 1) return std::nullopt;
    // The template's root became the same built node as the instance, so the cursor keeps `built`.
    // What the instance appends is added to the counts: 2 children of its own and 1 from outside
    // make 3 after the template's.
    const Cursor root{&(*nodes)[0], Pointer("/nodes/0"), instance.built,
                      instance.childrenAfter + Count(Array(*instance.j, "children")),
                      instance.componentsAfter + Count(Array(*instance.j, "components"))};
    return Find(root, id);
}

std::optional<JsonLocator::Target> JsonLocator::Find(const Cursor& node, std::string_view id) const {
    const std::size_t slash = id.find('/');
    const std::string_view head = id.substr(0, slash);
    const json* own = Member(*node.j, "id", json::value_t::string);
    if (own && own->get_ref<const std::string&>() == head) {
        if (slash == std::string_view::npos) return Target{};
        // The rest of the id is looked up in the nested template's file; a plain node has no ids
        // of that kind behind it.
        return IsInstance(*node.j) ? Resolve(node, id.substr(slash + 1)) : std::nullopt;
    }
    // Component ids are matched only without a slash, since a head before a slash has to be an
    // instance's id.
    if (slash == std::string_view::npos) {
        const json* components = Array(*node.j, "components");
        const std::size_t first =
            FirstOwn(*node.j, node.built->ComponentCount(), Count(components), node.componentsAfter);
        for (std::size_t i = 0; i < Count(components); ++i) {
            const json* cid = Member((*components)[i], "id", json::value_t::string);
            if (cid && cid->get_ref<const std::string&>() == head) return Target{{}, first + i};
        }
    }
    const json* children = Array(*node.j, "children");
    const std::size_t first =
        FirstOwn(*node.j, node.built->ChildCount(), Count(children), node.childrenAfter);
    for (std::size_t i = 0; i < Count(children) && first + i < node.built->ChildCount(); ++i) {
        // The counts of later entries stay 0 for a child, because outer instances append only to
        // the template's root.
        const Cursor child{&(*children)[i], node.at / "children" / i, &node.built->Child(first + i)};
        if (std::optional<Target> found = Find(child, id)) {
            // Each level puts its built index in front as the recursion returns, so the path reads
            // from the instance downward.
            found->path.insert(found->path.begin(), first + i);
            return found;
        }
    }
    return std::nullopt;
}
