/*
 * Builds the node tree of a template, level or scene file from its JSON into the file's blueprint.
 * Nodes, components and ids are made first, while the field values of components wait in a queue;
 * they are read once the whole tree stands, so a reference may name something written further
 * down. A nested instance first has its own file built, to learn whether it loads, and then that
 * file's JSON is expanded again inside this build. Ids from nested files carry the instance's
 * prefix, and the builder's chain of files under construction exposes cycles.
 */
#include "engine/content/TemplateBuilder.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "engine/content/JsonFieldReader.h"
#include "engine/content/JsonKeys.h"
#include "engine/content/NameSuggestion.h"
#include "engine/content/ReferenceTarget.h"
#include "engine/json/ValueJson.h"
#include "platform/TypeRegistry.h"

namespace engine {
namespace {
using nlohmann::json;

// Deeper trees are a slip in the file, and would run the builder and the node destructors
// out of stack.
constexpr int kMaxDepth = 64;
// Nested instances multiply; a file that expands to more nodes than this is a slip too.
constexpr std::size_t kMaxNodes = 20000;

// "/" joins the parts of a prefixed id and "#" marks instances without an id, so an authored id
// may hold neither. If "crate/lid" were allowed as an id, it would clash with the node "lid"
// inside the instance "crate".
bool IsValidId(const json& id) {
    if (!id.is_string()) return false;
    const std::string& text = id.get_ref<const std::string&>();
    return !text.empty() && text.find_first_of("/#") == std::string::npos;
}

// A node without a name is called by its id, so ids double as readable names.
std::string DefaultName(const json& node) {
    // Callers ask for the name before BuildNode has checked the entry, so it may be something
    // other than an object here.
    if (node.is_object())
        if (auto id = node.find("id"); id != node.end() && IsValidId(*id)) return id->get<std::string>();
    return "Node";
}

// The root node of a template file whose shape was checked when it was built.
const json* RootNodeOf(const StagedFile& file) {
    if (!file.doc.is_object()) return nullptr;
    auto nodes = file.doc.find("nodes");
    if (nodes == file.doc.end() || !nodes->is_array() || nodes->size() != 1) return nullptr;
    // Points into the file's own document, which must stay unchanged while queued fields still
    // refer to it.
    return &(*nodes)[0];
}

std::string UnknownComponentType(const std::string& name) {
    // A settings type is a real name in the wrong place, so it gets its own message instead of a
    // spelling suggestion.
    if (TypeRegistry::FindSettings(name))
        return "\"" + name + "\" is a settings record type; records are files of their own in settings/";
    std::vector<std::string> known;
    for (const TypeRegistry::ComponentType& t : TypeRegistry::Components()) known.push_back(t.name);
    return "unknown component type \"" + name + "\"" + DidYouMean(name, known);
}

// Matches the exact registered name. With several components of that type the first in the node's
// order is taken; the others can be reached through an id.
Component* FirstComponentNamed(const SceneNode& node, const std::string& typeName) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i)
        if (TypeRegistry::NameOf(node.ComponentAt(i)) == typeName) return &node.ComponentAt(i);
    return nullptr;
}
}  // namespace

// The state of building one file. Nested instances are expanded in the same FileBuild, so ids,
// queued fields and the node count span the whole expanded tree, while the Scope passed along
// tells which file's JSON is being read.
class TemplateBuilder::FileBuild {
public:
    FileBuild(TemplateBuilder& builder, StagedFile& owner) : _builder(builder), _owner(owner) {}
    void Run();

private:
    // Where a piece of JSON comes from (its file, for errors) and the prefix of its ids.
    struct Scope {
        const StagedFile* source;
        // Empty for the file's own JSON, "crate/" inside its instance "crate", and "crate/lock/"
        // for an instance "lock" within that.
        std::string prefix;
    };
    struct IdEntry {
        Object* object;
        // Where the id was written, quoted when a second object asks for the same one.
        std::string where;
    };
    // A component's field values waiting for ApplyPending. The JSON is pointed to and not copied,
    // but the scope is held by value, because the Scope of a nested instance is a temporary that
    // is gone by then.
    struct Pending {
        Component* component;
        const json* fields;
        JsonPointer at;
        Scope scope;
        std::string typeName;
    };
    class View;

    void BuildRoots();
    void BuildNode(SceneNode& node, const json& j, const JsonPointer& at, const Scope& scope, int depth);
    void BuildInstance(SceneNode& node, const json& j, const JsonPointer& at, const Scope& scope, int depth);
    void SetNodeProperties(SceneNode& node, const json& j, const JsonPointer& at, FieldScope& view);
    void AddComponents(SceneNode& node, const json& j, const JsonPointer& at, const Scope& scope);
    void AddChildren(SceneNode& node, const json& j, const JsonPointer& at, const Scope& scope, int depth);
    void ApplyOverride(const json& j, const JsonPointer& at, const Scope& outer,
                       const std::string& innerPrefix, SceneNode& root, const std::string& templatePath);
    // Registers the object under the "id" of `j`, if it has one; false when it has none or a bad one.
    bool DefineId(const json& j, const JsonPointer& at, const Scope& scope, Object& object);
    void ApplyPending();
    void Error(const Scope& scope, const JsonPointer& at, std::string what) {
        // The label names the file whose JSON is wrong, but the error is added to the file being
        // built, so that is the one that fails.
        _owner.errors.push_back({scope.source->label, at.to_string(), std::move(what)});
    }

    TemplateBuilder& _builder;
    StagedFile& _owner;
    // Keyed by prefix plus id; nodes and components share this one set of names.
    std::unordered_map<std::string, IdEntry> _ids;
    std::vector<Pending> _pending;
    std::size_t _nodes = 0;
    int _anonymous = 0;
};

// The file's view for reading fields: errors go to the file being built, ids resolve with
// the prefix of the JSON's own instance.
class TemplateBuilder::FileBuild::View final : public FieldScope {
public:
    // Keeps a reference to the scope, so the scope must outlive the view.
    View(FileBuild& build, const Scope& scope) : _build(build), _scope(scope) {}

    void Error(const JsonPointer& at, std::string what) override {
        _build.Error(_scope, at, std::move(what));
    }

    const Object* Asset(const std::string& path, FieldType type, const JsonPointer& at) override {
        std::string why;
        const Object* asset = _build._builder._content.Resolve(path, type, why);
        if (!asset) {
            Error(at, why);
            return nullptr;
        }
        // A nested template's own references are its file's dependencies, and this file
        // depends on that file already.
        if (_scope.source == &_build._owner) _build._owner.dependencies.push_back({path, at.to_string()});
        return asset;
    }

    Object* Reference(const std::string& id, FieldType type, const JsonPointer& at) override {
        // With the prefix "crate/", the id "lid" is looked up as "crate/lid". Two instances of one
        // template therefore each find their own "lid".
        auto it = _build._ids.find(_scope.prefix + id);
        if (it == _build._ids.end()) {
            Error(at, "no node or component has the id \"" + id + "\" in this file");
            return nullptr;
        }
        // The id may name a node while the field wants one of its components, or the other way
        // round; MatchReference settles which object is meant.
        Object* match = MatchReference(*it->second.object, type);
        if (!match) {
            const bool isNode = dynamic_cast<SceneNode*>(it->second.object) != nullptr;
            Error(at, "\"" + id + "\" is a " +
                          (isNode ? "node without a " + type.name() + " component"
                                  : TypeRegistry::NameOf(*it->second.object)) +
                          ", expected a " + type.name());
        }
        return match;
    }

private:
    FileBuild& _build;
    const Scope& _scope;
};

void TemplateBuilder::Build(StagedFile& file) {
    // Makes repeated calls harmless: a file may be built early because another one instances it,
    // and its own turn then does nothing. A file without a blueprint has no tree to build.
    if (file.state != StagedFile::BuildState::NotBuilt || !file.blueprint) return;
    FileBuild(*this, file).Run();
}

void TemplateBuilder::FileBuild::Run() {
    _owner.state = StagedFile::BuildState::Building;
    // On the chain before any node is built, so that a nested file instancing this one finds it
    // there.
    _builder._building.push_back(&_owner);
    BuildRoots();
    // Must follow BuildRoots: until then ids are still missing, and overrides may still queue
    // further values.
    ApplyPending();
    _builder._building.pop_back();
    _owner.state = StagedFile::BuildState::Built;
}

void TemplateBuilder::FileBuild::BuildRoots() {
    const Scope top{&_owner, ""};
    View view(*this, top);
    const json& doc = _owner.doc;
    if (!doc.is_object()) {
        view.Error(JsonPointer(), "expected an object with \"nodes\"");
        return;
    }
    CheckKeys(doc, {"nodes"}, JsonPointer(), "a template file", view);
    auto nodes = doc.find("nodes");
    if (nodes == doc.end() || !nodes->is_array()) {
        view.Error(JsonPointer("/nodes"), "expected an array of nodes");
        return;
    }
    SceneNode& root = _owner.blueprint->Root();
    // A scene may list several nodes or none; each becomes a child of the holder and starts at
    // depth 0.
    if (_owner.kind == ContentKind::Scene) {
        // The scene's root is a holder only: its children become the scene's root nodes.
        root.SetName("Scene");
        for (std::size_t i = 0; i < nodes->size(); ++i)
            BuildNode(root.CreateChild(DefaultName((*nodes)[i])), (*nodes)[i], JsonPointer("/nodes") / i, top,
                      0);
        return;
    }
    // The error does not stop the build: with two nodes the first is still built, so its own
    // mistakes show up in the same load.
    if (nodes->size() != 1)
        view.Error(JsonPointer("/nodes"), "expected exactly one node, the template's root");
    // Set before BuildNode, so a "name" in the JSON replaces the file's stem.
    root.SetName(std::string(StemOf(_owner.assetPath)));
    if (!nodes->empty()) BuildNode(root, (*nodes)[0], JsonPointer("/nodes/0"), top, 0);
}

// Fills a node that the caller has made already. When the entry is rejected the node stays behind
// with its default name, and the reported error fails the file.
void TemplateBuilder::FileBuild::BuildNode(SceneNode& node, const json& j, const JsonPointer& at,
                                           const Scope& scope, int depth) {
    View view(*this, scope);
    if (!j.is_object()) {
        view.Error(at,
                   "expected a node: an object with \"name\", \"components\", \"children\" or \"instance\"");
        return;
    }
    // The root is at depth 0, so depth 64 is still accepted and 65 is not. Depth carries on
    // through instances and thus measures the expanded tree.
    if (depth > kMaxDepth) {
        view.Error(at, "nodes nest more than " + std::to_string(kMaxDepth) + " deep");
        return;
    }
    // Reported when the count reaches 20001 and not again; later nodes just return. An instance
    // counts once for its own entry and once more for the template root that fills the same node.
    if (++_nodes > kMaxNodes) {
        // The node where the count runs over may lie in a nested template; the file at fault
        // is the one that multiplies.
        if (_nodes == kMaxNodes + 1)
            _owner.Error("", "expands to more than " + std::to_string(kMaxNodes) +
                                 " nodes, counting every node of its nested instances");
        return;
    }
    // Decided before the keys are checked, because an instance allows other keys than a plain
    // node: "overrides", for example.
    if (j.contains("instance")) {
        BuildInstance(node, j, at, scope, depth);
        return;
    }
    CheckKeys(j, {"id", "name", "tag", "active", "position", "rotation", "scale", "components", "children"},
              at, "a node", view);
    SetNodeProperties(node, j, at, view);
    // The result is not needed here: a node without a usable id is built all the same, but nothing
    // can refer to it.
    DefineId(j, at, scope, node);
    AddComponents(node, j, at, scope);
    AddChildren(node, j, at, scope, depth);
}

// Lays an instance down in layers on one node: the template's root, then the instance's own
// properties, components and children, then its overrides. Later layers win where they set the
// same value.
void TemplateBuilder::FileBuild::BuildInstance(SceneNode& node, const json& j, const JsonPointer& at,
                                               const Scope& scope, int depth) {
    View view(*this, scope);
    CheckKeys(j,
              {"instance", "id", "name", "tag", "active", "position", "rotation", "scale", "overrides",
               "components", "children"},
              at, "a template instance", view);
    const json& pathValue = j["instance"];
    const JsonPointer pathAt = at / "instance";
    if (!pathValue.is_string()) {
        view.Error(pathAt, "expected the content path of a template, such as \"templates/Box\"");
        return;
    }
    const std::string& path = pathValue.get_ref<const std::string&>();
    StagedFile* nested = _builder._content.Find(path);
    if (!nested || (nested->kind != ContentKind::Template && nested->kind != ContentKind::Level)) {
        view.Error(pathAt, nested ? "\"" + path + "\" is not a template" : "no template \"" + path + "\"");
        return;
    }
    auto& chain = _builder._building;
    // The chain runs from the outermost file inwards. If A instances B and B instances A, it holds
    // A, B when A is met again, and the message reads "A -> B -> A". This has to come before
    // Build, which returns at once for a file still being built and would let it be expanded
    // inside itself.
    if (auto it = std::find(chain.begin(), chain.end(), nested); it != chain.end()) {
        std::string cycle;
        for (; it != chain.end(); ++it) cycle += (*it)->assetPath + " -> ";
        view.Error(pathAt, "instancing \"" + path + "\" makes a cycle: " + cycle + path);
        return;
    }
    // Run for the nested file's own errors: if it failed, one error here points to it, and its
    // mistakes are not repeated for every instance.
    _builder.Build(*nested);
    const json* nestedRoot = RootNodeOf(*nested);
    if (nested->Failed() || !nestedRoot) {
        view.Error(pathAt, "\"" + path + "\" did not load (see " + nested->label + ")");
        return;
    }
    // An instance met while expanding a nested file is left out, since that file noted it in its
    // own build.
    if (scope.source == &_owner) _owner.dependencies.push_back({path, pathAt.to_string()});

    // The instance's ids reach into it as "<instance id>/<id inside>"; an instance without an
    // id (or with a taken one) still needs a prefix of its own for its inner references.
    const bool named = DefineId(j, at, scope, node);
    // An instance "crate" in the file itself gives "crate/"; the first one without a usable id
    // gives "#1/", or "crate/#1/" when it lies inside "crate". The counter runs through the whole
    // build, so no two of these prefixes are equal. The node can be known by two ids: the
    // instance's, and the template root's under this prefix.
    const std::string inner =
        scope.prefix + (named ? j["id"].get<std::string>() : "#" + std::to_string(++_anonymous)) + "/";
    // The weakest of three names: the template root's "name" replaces it, and the instance's
    // "name" replaces both.
    node.SetName(std::string(StemOf(path)));
    BuildNode(node, *nestedRoot, JsonPointer("/nodes/0"), Scope{nested, inner}, depth);
    SetNodeProperties(node, j, at, view);
    AddComponents(node, j, at, scope);
    AddChildren(node, j, at, scope, depth);

    auto overrides = j.find("overrides");
    if (overrides == j.end()) return;
    if (!overrides->is_array()) {
        view.Error(at / "overrides", "expected an array of overrides");
        return;
    }
    // Comes after the instance is complete, so the ids inside it are registered. Field values
    // queued here stand behind the template's own and so take effect over them.
    for (std::size_t i = 0; i < overrides->size(); ++i)
        ApplyOverride((*overrides)[i], at / "overrides" / i, scope, inner, node, path);
}

void TemplateBuilder::FileBuild::SetNodeProperties(SceneNode& node, const json& j, const JsonPointer& at,
                                                   FieldScope& view) {
    // True for a key that is present and was read without problems. Otherwise the setter is
    // skipped and the node keeps what an earlier layer gave it, which is what lets an override
    // change the position alone.
    auto read = [&](const char* key, auto& value) {
        auto it = j.find(key);
        return it != j.end() && view.Report(at / key, ReadJson(*it, value));
    };
    std::string text;
    if (read("name", text)) node.SetName(text);
    if (read("tag", text)) node.SetTag(text);
    bool active = true;
    if (read("active", active)) node.SetActive(active);
    // Shared by position and scale; it is used just after a successful read, so one never leaks
    // into the other.
    Vec3 v;
    if (read("position", v)) node.SetLocalPosition(v);
    Quat q;
    if (read("rotation", q)) node.SetLocalRotation(q);
    if (read("scale", v)) node.SetLocalScale(v);
}

bool TemplateBuilder::FileBuild::DefineId(const json& j, const JsonPointer& at, const Scope& scope,
                                          Object& object) {
    auto id = j.find("id");
    if (id == j.end()) return false;
    const JsonPointer idAt = at / "id";
    if (!IsValidId(*id)) {
        Error(scope, idAt, "expected an id: a non-empty string without \"/\" or \"#\"");
        return false;
    }
    const std::string& text = id->get_ref<const std::string&>();
    // The first holder keeps a contested id. The false answer makes a second instance with that id
    // take a "#" prefix, so its inner ids do not collide with those of the first.
    auto [entry, added] = _ids.try_emplace(scope.prefix + text, IdEntry{&object, idAt.to_string()});
    if (!added) Error(scope, idAt, "the id \"" + text + "\" is taken already, at " + entry->second.where);
    return added;
}

void TemplateBuilder::FileBuild::AddComponents(SceneNode& node, const json& j, const JsonPointer& at,
                                               const Scope& scope) {
    auto list = j.find("components");
    if (list == j.end()) return;
    View view(*this, scope);
    const JsonPointer listAt = at / "components";
    if (!list->is_array()) {
        view.Error(listAt, "expected an array of components");
        return;
    }
    // A bad entry is reported and skipped, and the loop goes on, so one load shows the mistakes of
    // the whole list.
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& c = (*list)[i];
        const JsonPointer cAt = listAt / i;
        if (!c.is_object()) {
            view.Error(cAt, "expected a component: an object with \"type\" and \"fields\"");
            continue;
        }
        CheckKeys(c, {"type", "id", "enabled", "fields"}, cAt, "a component", view);
        auto type = c.find("type");
        if (type == c.end() || !type->is_string()) {
            view.Error(cAt / "type", "expected the class name of a component, such as \"LevelManager\"");
            continue;
        }
        const TypeRegistry::ComponentType* registered =
            TypeRegistry::FindComponent(type->get_ref<const std::string&>());
        if (!registered) {
            view.Error(cAt / "type", UnknownComponentType(type->get<std::string>()));
            continue;
        }
        Component& component = registered->add(node);
        // Applied at once, unlike the fields: a plain flag refers to no other object.
        if (auto enabled = c.find("enabled"); enabled != c.end()) {
            bool value = true;
            if (view.Report(cAt / "enabled", ReadJson(*enabled, value))) component.SetEnabled(value);
        }
        DefineId(c, cAt, scope, component);
        if (auto fields = c.find("fields"); fields != c.end()) {
            if (fields->is_object()) {
                // Points into the document of the file that wrote the component and keeps its
                // scope, so errors and ids are later handled as that file's.
                _pending.push_back({&component, &*fields, cAt / "fields", scope, registered->name});
            } else {
                view.Error(cAt / "fields", "expected an object of field values");
            }
        }
    }
}

void TemplateBuilder::FileBuild::AddChildren(SceneNode& node, const json& j, const JsonPointer& at,
                                             const Scope& scope, int depth) {
    auto children = j.find("children");
    if (children == j.end()) return;
    if (!children->is_array()) {
        Error(scope, at / "children", "expected an array of nodes");
        return;
    }
    // For an instance these children come after those the template gave the node, which were made
    // earlier.
    for (std::size_t i = 0; i < children->size(); ++i)
        BuildNode(node.CreateChild(DefaultName((*children)[i])), (*children)[i], at / "children" / i, scope,
                  depth + 1);
}

void TemplateBuilder::FileBuild::ApplyOverride(const json& j, const JsonPointer& at, const Scope& outer,
                                               const std::string& innerPrefix, SceneNode& root,
                                               const std::string& templatePath) {
    View view(*this, outer);
    if (!j.is_object()) {
        view.Error(at, "expected an override: an object with \"target\" and the values it changes");
        return;
    }
    CheckKeys(j,
              {"target", "component", "name", "tag", "active", "position", "rotation", "scale", "enabled",
               "fields"},
              at, "an override", view);
    // Without a "target" the override is for the instance's root node, so the root needs no id to
    // be changed.
    Object* target = &root;
    if (auto t = j.find("target"); t != j.end()) {
        // In the instance "crate", the target "lid" is looked up as "crate/lid", and "lock/key"
        // reaches into an instance "lock" within the template. Components and children added by
        // the instance itself are registered without this prefix and are not found here.
        auto entry = t->is_string() ? _ids.find(innerPrefix + t->get<std::string>()) : _ids.end();
        if (!t->is_string()) {
            view.Error(at / "target", "expected the id of a node or component inside the instance");
            return;
        }
        if (entry == _ids.end()) {
            view.Error(at / "target", "no node or component has the id \"" + t->get<std::string>() +
                                          "\" in \"" + templatePath + "\"");
            return;
        }
        target = entry->second.object;
    }
    // Narrows a target node to one of its components by type name, for components that have no id.
    if (auto type = j.find("component"); type != j.end()) {
        auto* node = dynamic_cast<SceneNode*>(target);
        if (!type->is_string()) {
            view.Error(at / "component", "expected the class name of a component on the target node");
            return;
        }
        if (!node) {
            view.Error(at / "component", "the target is a component already");
            return;
        }
        target = FirstComponentNamed(*node, type->get<std::string>());
        if (!target) {
            view.Error(at / "component",
                       "the node \"" + node->Name() + "\" has no " + type->get<std::string>());
            return;
        }
    }
    if (auto* component = dynamic_cast<Component*>(target)) {
        // CheckKeys had to admit the keys of both nodes and components, as the target was not
        // known yet. Those that do not fit it are reported here, and the fitting ones still apply.
        for (const char* key : {"name", "tag", "active", "position", "rotation", "scale"})
            if (j.contains(key))
                view.Error(at / key,
                           std::string("\"") + key + "\" belongs to a node, and the target is a component");
        if (auto enabled = j.find("enabled"); enabled != j.end()) {
            bool value = true;
            if (view.Report(at / "enabled", ReadJson(*enabled, value))) component->SetEnabled(value);
        }
        if (auto fields = j.find("fields"); fields != j.end()) {
            if (fields->is_object()) {
                // Queued with the outer scope: ids in an override's fields are those of the file
                // that wrote the override, not the ids inside the template.
                _pending.push_back(
                    {component, &*fields, at / "fields", outer, TypeRegistry::NameOf(*component)});
            } else {
                view.Error(at / "fields", "expected an object of field values");
            }
        }
        return;
    }
    for (const char* key : {"enabled", "fields"})
        if (j.contains(key))
            view.Error(at / key,
                       std::string("\"") + key +
                           "\" belongs to a component: name it with \"component\" or target its id");
    // The cast holds because only nodes and components are registered as ids, and a component
    // target has returned above.
    SetNodeProperties(static_cast<SceneNode&>(*target), j, at, view);
}

// Reads the queued values in the order they were queued. Several entries may concern one
// component: if the template gives MoveSpeed 1.2 and an override gives 2, it ends at 2, and fields
// the override does not mention keep the template's values. A list is resized to the later entry's
// length, so it is replaced as a whole and not merged.
void TemplateBuilder::FileBuild::ApplyPending() {
    for (const Pending& p : _pending) {
        View view(*this, p.scope);
        JsonFieldReader reader(*p.fields, p.at, view);
        p.component->Fields(reader);
        // Not every field is required: a component may leave some out, and an override names just
        // those it changes. Unknown names are still errors.
        reader.Finish(p.typeName, false);
    }
}

}  // namespace engine
