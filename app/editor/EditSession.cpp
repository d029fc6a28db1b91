#include "app/editor/EditSession.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <set>

#include "app/editor/FieldSchema.h"
#include "app/editor/InsertNodeCommand.h"
#include "app/editor/KeyOrder.h"
#include "app/editor/LiveCheck.h"
#include "app/editor/MoveNodeCommand.h"
#include "app/editor/NodeEditCommand.h"
#include "app/editor/NodeIds.h"
#include "app/editor/RemoveNodeCommand.h"
#include "app/types/ContentTypes.h"
#include "engine/json/ValueJson.h"
#include "platform/TypeRegistry.h"

using nlohmann::json;
using nlohmann::ordered_json;

namespace {
using Clock = std::chrono::steady_clock;

constexpr std::string_view kNodeKeys[] = {"name", "tag", "active", "position", "rotation", "scale"};

std::string List(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

std::string EnumProblem(const FieldDeclaration& d, const json& value) {
    if (d.kind != FieldKind::Enum || !value.is_number_integer()) return {};
    std::string names;
    for (const EnumName& n : d.names) {
        if (value.get<long long>() == n.value) return {};
        names += (names.empty() ? "" : ", ") + std::string(n.name) + " (" + std::to_string(n.value) + ")";
    }
    return "expected one of " + names;
}

std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

ordered_json Spelled(Vec3 v) {
    json out;
    engine::WriteJson(v, engine::FloatSpelling::Shortest, out);
    return ordered_json(out);
}

ordered_json Spelled(Quat q) {
    json out;
    engine::WriteJson(q, engine::FloatSpelling::Shortest, out);
    return ordered_json(out);
}

// The fields object of a component or an override, made where the format puts it when missing.
ordered_json& FieldsOf(ordered_json& owner, std::span<const std::string_view> order) {
    if (!owner.contains("fields")) SetInOrder(owner, "fields", ordered_json::object(), order);
    return owner["fields"];
}

// Sets or (with no value) takes out a field of a fields object; false when there was nothing to
// take out.
bool PutField(ordered_json& fields, std::string_view name, const std::optional<json>& value,
              const FieldSchema& schema) {
    if (value) {
        SetInOrder(fields, name, ordered_json(*value), std::span<const std::string>(schema.Names()));
        return true;
    }
    auto it = fields.find(name);
    if (it == fields.end()) return false;
    fields.erase(it);
    return true;
}
}  // namespace

EditSession::EditSession(ContentLibrary library, std::unique_ptr<ContentDocument> doc)
    : _library(std::move(library)), _doc(std::move(doc)) {}

std::string EditSession::FileNamed(const std::filesystem::path& folder, std::string_view name) {
    std::string path(name);
    // A path on disk below the folder ("content/levels/Level1.json") names the same file.
    const std::filesystem::path inside = std::filesystem::path(path).lexically_relative(folder);
    if (!inside.empty() && *inside.begin() != "..") path = inside.generic_string();
    if (!path.ends_with(".json")) path += ".json";
    return path;
}

std::unique_ptr<EditSession> EditSession::Open(const std::filesystem::path& folder, std::string_view name,
                                               std::string& error) {
    RegisterContentTypes();
    const std::string path = FileNamed(folder, name);
    ContentLibrary library = ContentLibrary::Read(folder);
    const engine::ContentFile* file = library.Find(path);
    if (!file) {
        error = library.Label() + "/" + path + ": no such content file";
        for (const engine::ContentError& e : library.ReadErrors()) error += "\n" + e.Text();
        return nullptr;
    }
    std::unique_ptr<ContentDocument> doc = ContentDocument::Parse(file->path, file->text, error);
    if (!doc) return nullptr;
    std::unique_ptr<EditSession> session(new EditSession(std::move(library), std::move(doc)));
    std::unique_ptr<BuiltContent> built = session->Build();
    const std::string label = session->_library.Label() + "/" + path;
    std::string problems;
    for (const engine::ContentError& e : built->report.errors) {
        if (e.file == label) problems += (problems.empty() ? "" : "\n") + e.Text();
        session->_knownErrors.push_back(e.Text());
    }
    if (!problems.empty()) {
        error = problems;
        return nullptr;
    }
    session->Adopt(std::move(built));
    return session;
}

const Template* EditSession::Blueprint() const {
    if (_doc->IsRecord()) return nullptr;
    return _built->store.FindTemplate(_doc->AssetPath());
}

std::vector<engine::ContentFile> EditSession::ContentFiles() const {
    return _built->files;
}

std::vector<std::string> EditSession::TemplatePaths() const {
    std::vector<std::string> out;
    for (const auto& blueprint : _built->store.Templates())
        if (engine::KindOfContentFile(engine::FileOfAssetPath(blueprint->Name())) ==
            engine::ContentKind::Template)
            out.push_back(blueprint->Name());
    std::sort(out.begin(), out.end());
    return out;
}

std::unique_ptr<BuiltContent> EditSession::Build() const {
    return _library.Build(_doc->Path(), _doc->Text());
}

void EditSession::Adopt(std::unique_ptr<BuiltContent> built) {
    _layout.reset();
    _built = std::move(built);
    if (const Template* blueprint = Blueprint())
        _layout = std::make_unique<DocumentLayout>(
            *_doc, blueprint->Root(), [this](std::string_view path) { return _library.Template(path); });
    _findings = RunLiveCheck(*_doc, *_built, _layout.get(), _library.Label());
    ++_revision;
}

std::string EditSession::NewError(const BuiltContent& built) const {
    for (const engine::ContentError& e : built.report.errors) {
        const std::string text = e.Text();
        if (std::find(_knownErrors.begin(), _knownErrors.end(), text) == _knownErrors.end()) return text;
    }
    return {};
}

EditResult EditSession::Run(std::unique_ptr<EditCommand> command, NodeKey made) {
    const Clock::time_point start = Clock::now();
    std::string error;
    if (!command->Do(*_doc, error)) return {false, error, {}};
    std::unique_ptr<BuiltContent> built = Build();
    if (std::string broken = NewError(*built); !broken.empty()) {
        command->Undo(*_doc);
        return {false, broken, {}};
    }
    if (auto* insert = dynamic_cast<InsertNodeCommand*>(command.get())) made = insert->Inserted();
    Adopt(std::move(built));
    _commands.Push(std::move(command), _inGesture && _gestureStarted);
    _gestureStarted = _inGesture;
    _lastCheckSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    return {true, "", made};
}

void EditSession::BeginGesture() {
    _inGesture = true;
    _gestureStarted = false;
}

void EditSession::EndGesture() {
    _inGesture = false;
    _gestureStarted = false;
}

bool EditSession::Undo() {
    EndGesture();
    if (!_commands.Undo(*_doc)) return false;
    Adopt(Build());
    return true;
}

bool EditSession::Redo() {
    EndGesture();
    if (!_commands.Redo(*_doc)) return false;
    Adopt(Build());
    return true;
}

const SceneNode* EditSession::BuiltNode(const NodePlace& place) const {
    if (!_layout) return nullptr;
    if (!place.inside) return _layout->Built(place.node);
    if (place.target.empty()) return nullptr;
    return dynamic_cast<const SceneNode*>(_layout->OverrideHit(place.node, place.target, ""));
}

EditResult EditSession::SetField(const ComponentAddress& at, std::string_view field, const json& value) {
    return SetComponentField(at, field, value);
}

EditResult EditSession::ResetField(const ComponentAddress& at, std::string_view field) {
    return SetComponentField(at, field, std::nullopt);
}

EditResult EditSession::SetComponentField(const ComponentAddress& at, std::string_view field,
                                          const std::optional<json>& value) {
    const SceneNode* node = BuiltNode(at.node);
    if (!node || at.index >= node->ComponentCount()) return {false, "no such component in the document", {}};
    const Component& component = node->ComponentAt(at.index);
    const std::string type = TypeRegistry::NameOf(component);
    const FieldSchema* schema = FieldSchema::OfComponent(type);
    const FieldDeclaration* declared = schema ? schema->Find(field) : nullptr;
    if (!declared)
        return {false,
                "unknown field \"" + std::string(field) + "\" of " + type + "; its fields are " +
                    (schema ? List(schema->Names()) : ""),
                {}};
    if (value)
        if (std::string problem = EnumProblem(*declared, *value); !problem.empty())
            return {false, problem, {}};
    const std::optional<ComponentPlace> place = _layout->PlaceOf(component);
    if (!place || !place->Editable())
        return {false,
                "this " + type + " comes from a template that gives no way to reach it from this file",
                {}};
    const std::string label =
        (value ? "Set " : "Reset ") + std::string(field) + " of " + _doc->Find(place->node.node)->Label();
    const std::string name(field);
    if (place->own) {
        const std::size_t own = *place->own;
        return Run(std::make_unique<NodeEditCommand>(
            place->node.node, label, [=](ordered_json& keys, std::string& error) {
                ordered_json& entry = keys["components"][own];
                ordered_json& fields = FieldsOf(entry, ComponentKeyOrder());
                if (!PutField(fields, name, value, *schema)) {
                    error = "this file does not set " + name;
                    return false;
                }
                if (fields.empty()) entry.erase("fields");
                return true;
            }));
    }
    // A component of a template: the instance's overrides say what this file changes in it.
    const NodeKey owner = place->node.node;
    const OverrideTarget reach = *place->reach;
    const DocumentLayout& layout = *_layout;
    const Component* target = &component;
    return Run(
        std::make_unique<NodeEditCommand>(owner, label, [=, &layout](ordered_json& keys, std::string& error) {
            if (!keys.contains("overrides"))
                SetInOrder(keys, "overrides", ordered_json::array(), NodeKeyOrder());
            ordered_json& overrides = keys["overrides"];
            std::optional<std::size_t> setting, naming;
            for (std::size_t i = 0; i < overrides.size(); ++i) {
                const ordered_json& o = overrides[i];
                const std::string t = o.value("target", ""), c = o.value("component", "");
                if (layout.OverrideHit(owner, t, c) != target) continue;
                if (o.contains("fields") && o["fields"].contains(name)) setting = i;
                if (t == reach.target && c == reach.component) naming = i;
            }
            if (!value) {
                bool any = false;
                for (ordered_json& o : overrides) {
                    const std::string t = o.value("target", ""), c = o.value("component", "");
                    if (layout.OverrideHit(owner, t, c) != target || !o.contains("fields")) continue;
                    any = PutField(o["fields"], name, std::nullopt, *schema) || any;
                    if (o["fields"].empty()) o.erase("fields");
                }
                if (!any) {
                    error = "this file does not set " + name;
                    return false;
                }
                // An override left naming its target and nothing else changes nothing.
                ordered_json kept = ordered_json::array();
                for (ordered_json& o : overrides)
                    if (o.size() > static_cast<std::size_t>(o.contains("target")) + o.contains("component"))
                        kept.push_back(std::move(o));
                if (kept.empty()) {
                    keys.erase("overrides");
                } else {
                    overrides = std::move(kept);
                }
                return true;
            }
            // The last override that sets the field wins, so that is the one to change.
            if (std::optional<std::size_t> i = setting ? setting : naming) {
                PutField(FieldsOf(overrides[*i], OverrideKeyOrder()), name, value, *schema);
                return true;
            }
            ordered_json o = ordered_json::object();
            if (!reach.target.empty()) o["target"] = reach.target;
            if (!reach.component.empty()) o["component"] = reach.component;
            o["fields"] = ordered_json::object();
            PutField(o["fields"], name, value, *schema);
            overrides.push_back(std::move(o));
            return true;
        }));
}

EditResult EditSession::SetRecordField(std::string_view field, const json& value) {
    if (!_doc->IsRecord()) return {false, "the document is no settings record", {}};
    const std::string type = _doc->Top().Keys().value("type", "");
    const FieldSchema* schema = FieldSchema::OfRecord(type);
    const FieldDeclaration* declared = schema ? schema->Find(field) : nullptr;
    if (!declared)
        return {false,
                "unknown field \"" + std::string(field) + "\" of " + type + "; its fields are " +
                    (schema ? List(schema->Names()) : ""),
                {}};
    if (std::string problem = EnumProblem(*declared, value); !problem.empty()) return {false, problem, {}};
    const std::string name(field);
    return Run(std::make_unique<NodeEditCommand>(
        _doc->Top().Key(), "Set " + name, [=](ordered_json& keys, std::string&) {
            PutField(FieldsOf(keys, std::span<const std::string_view>()), name, value, *schema);
            return true;
        }));
}

EditResult EditSession::SetNodeKey(const NodePlace& at, std::string_view key, const json& value) {
    ordered_json keys = ordered_json::object();
    keys[std::string(key)] = ordered_json(value);
    return SetNodeKeys(at, "Set " + std::string(key), keys);
}

EditResult EditSession::SetPose(const NodePlace& at, const PoseEdit& pose) {
    ordered_json keys = ordered_json::object();
    if (pose.position) keys["position"] = Spelled(*pose.position);
    if (pose.eulerDegrees) keys["rotation"] = Spelled(*pose.eulerDegrees);
    if (pose.rotation) keys["rotation"] = Spelled(*pose.rotation);
    if (pose.scale) keys["scale"] = Spelled(*pose.scale);
    if (keys.empty()) return {false, "the pose names nothing to change", {}};
    return SetNodeKeys(at, pose.position && keys.size() == 1 ? "Move" : "Change the pose of", keys);
}

EditResult EditSession::SetNodeKeys(const NodePlace& at, std::string label, const ordered_json& keys) {
    for (const auto& [key, value] : keys.items())
        if (std::find(std::begin(kNodeKeys), std::end(kNodeKeys), key) == std::end(kNodeKeys))
            return {
                false,
                "\"" + key +
                    "\" is not a key an edit sets; a node's are name, tag, active, position, rotation and scale",
                {}};
    const AuthoredNode* owner = _doc->Find(at.node);
    if (!owner) return {false, "the node is not in the document any more", {}};
    if (!at.Editable())
        return {
            false,
            "no id reaches this node inside its template; give it an id there to change it from this file",
            {}};
    label += " " + (at.inside ? at.target + " of " : "") + owner->Label();
    if (!at.inside)
        return Run(std::make_unique<NodeEditCommand>(at.node, label, [=](ordered_json& node, std::string&) {
            for (const auto& [key, value] : keys.items()) {
                if (value.is_null()) {
                    node.erase(key);
                } else {
                    SetInOrder(node, key, value, NodeKeyOrder());
                }
            }
            return true;
        }));
    const std::string target = at.target;
    return Run(std::make_unique<NodeEditCommand>(at.node, label, [=](ordered_json& node, std::string&) {
        if (!node.contains("overrides")) SetInOrder(node, "overrides", ordered_json::array(), NodeKeyOrder());
        ordered_json& overrides = node["overrides"];
        const auto names = [&](const ordered_json& o) {
            return o.value("target", "") == target && !o.contains("component");
        };
        for (const auto& [key, value] : keys.items()) {
            if (value.is_null()) {
                for (ordered_json& o : overrides)
                    if (names(o)) o.erase(key);
                continue;
            }
            ordered_json* chosen = nullptr;
            for (ordered_json& o : overrides)
                if (names(o)) chosen = &o;
            if (!chosen) {
                overrides.push_back({{"target", target}});
                chosen = &overrides.back();
            }
            SetInOrder(*chosen, key, value, OverrideKeyOrder());
        }
        ordered_json kept = ordered_json::array();
        for (ordered_json& o : overrides)
            if (!(names(o) && o.size() == 1)) kept.push_back(std::move(o));
        if (kept.empty()) {
            node.erase("overrides");
        } else {
            overrides = std::move(kept);
        }
        return true;
    }));
}

EditResult EditSession::AddNode(NodeKey parent, std::size_t index, const ordered_json& node) {
    const AuthoredNode* under = _doc->Find(parent);
    if (!under) return {false, "the parent is not in the document", {}};
    std::string label = "Add ";
    if (node.is_object()) label += node.value("name", node.value("id", std::string("node")));
    return Run(std::make_unique<InsertNodeCommand>(label, parent, index, node));
}

EditResult EditSession::AddInstance(NodeKey parent, std::string_view templatePath, Vec3 position) {
    const AuthoredNode* under = _doc->Find(parent);
    if (!under) return {false, "the parent is not in the document", {}};
    std::string stem(engine::StemOf(templatePath));
    if (!stem.empty()) stem[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(stem[0])));
    ordered_json node = ordered_json::object();
    node["instance"] = std::string(templatePath);
    node["id"] = FreeId(*_doc, stem.empty() ? "instance" : stem);
    node["position"] = Spelled(position);
    return Run(std::make_unique<InsertNodeCommand>("Add " + std::string(engine::StemOf(templatePath)), parent,
                                                   under->ChildCount(), node));
}

EditResult EditSession::Duplicate(NodeKey key) {
    const AuthoredNode* node = _doc->Find(key);
    if (!node || !node->Parent()) return {false, "no such node to duplicate", {}};
    ordered_json copy = CopyWithFreshIds(*_doc, *node, _layout.get());
    const AuthoredNode& parent = *node->Parent();
    return Run(std::make_unique<InsertNodeCommand>("Duplicate " + node->Label(), parent.Key(),
                                                   parent.IndexOf(*node) + 1, std::move(copy)));
}

EditResult EditSession::Delete(NodeKey key) {
    const AuthoredNode* node = _doc->Find(key);
    if (!node) return {false, "no such node to delete", {}};
    return Run(std::make_unique<RemoveNodeCommand>("Delete " + node->Label(), key));
}

EditResult EditSession::Reparent(NodeKey key, NodeKey parent, std::size_t index, bool keepWorldPose) {
    const AuthoredNode* node = _doc->Find(key);
    const AuthoredNode* to = _doc->Find(parent);
    if (!node || !to) return {false, "no such node or parent", {}};
    std::optional<ordered_json> keys;
    const SceneNode* built = _layout ? _layout->Built(key) : nullptr;
    const SceneNode* under = _layout ? _layout->Built(parent) : nullptr;
    if (keepWorldPose && built && under) {
        ordered_json k = node->Keys();
        const Vec3 position = under->InverseTransformPoint(built->Position());
        const Quat rotation = (under->Rotation().Inverse() * built->Rotation()).Normalized();
        const Vec3 lossy = built->LossyScale(), parentLossy = under->LossyScale();
        const auto ratio = [](float a, float b) { return b != 0 ? a / b : a; };
        const Vec3 scale{ratio(lossy.x, parentLossy.x), ratio(lossy.y, parentLossy.y),
                         ratio(lossy.z, parentLossy.z)};
        SetInOrder(k, "position", Spelled(position), NodeKeyOrder());
        const ordered_json* written = node->Find("rotation");
        if (written || !(rotation == Quat::Identity())) {
            const bool quaternion = written && written->is_array() && written->size() == 4;
            SetInOrder(k, "rotation", quaternion ? Spelled(rotation) : Spelled(rotation.EulerAngles()),
                       NodeKeyOrder());
        }
        if (node->Find("scale") || !(scale == Vec3::One()))
            SetInOrder(k, "scale", Spelled(scale), NodeKeyOrder());
        keys = std::move(k);
    }
    return Run(std::make_unique<MoveNodeCommand>("Move " + node->Label() + " under " + to->Label(), key,
                                                 parent, index, std::move(keys)));
}

bool EditSession::DiffersFromDisk() const {
    const std::optional<std::string> disk = ReadText(_library.Folder() / _doc->Path());
    return !disk || *disk != _doc->Text();
}

SaveResult EditSession::Save() {
    const std::string text = _doc->Text();
    const std::filesystem::path file = _library.Folder() / _doc->Path();
    if (const std::optional<std::string> disk = ReadText(file); disk && *disk == text) {
        _commands.MarkSaved();
        return {true, false, ""};
    }
    if (std::string error = _library.Write(_doc->Path(), text); !error.empty()) return {false, false, error};
    _commands.MarkSaved();
    return {true, true, ""};
}
