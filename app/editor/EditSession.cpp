/*
 * Runs the editing of one document, from opening it to saving it. The edit calls check their
 * arguments and make a command, and Run carries it out: it changes the document, loads the whole
 * content with the new text, and keeps the change only if that load brings no new error. Adopt
 * then replaces the built content and what is derived from it, the layout and the findings. Undo
 * and Redo go through Adopt too, so the document, _built and _layout describe the same text
 * between calls. Pointers into the built tree end with the next Adopt.
 */
#include "app/editor/EditSession.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <set>

#include "app/editor/FieldSchema.h"
#include "app/editor/InsertNodeCommand.h"
#include "app/editor/KeyEdits.h"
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

// An empty result means no objection. A value that is not an integer gets none here either and is
// left to the later steps of the edit. With the names Off = 0 and On = 1, a value of 5 gives
// "expected one of Off (0), On (1)".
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
    // Binary mode keeps line ends untranslated, because DiffersFromDisk and Save compare this text
    // with the document's byte for byte.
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

}  // namespace

EditSession::EditSession(ContentLibrary library, std::unique_ptr<ContentDocument> doc)
    : _library(std::move(library)), _doc(std::move(doc)) {}

// Turns a name as given into a path inside the folder. With the folder "content", both
// "content/levels/Level1" and "levels/Level1" give "levels/Level1.json": relative to the folder
// the second would be "../levels/Level1", so it is kept as given. Only the spelling is compared;
// the disk is not looked at.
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
    // Errors in the document's own file stop it from opening. Those of other files are remembered,
    // so that NewError does not hold them against later edits.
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

// A build keeps the texts it was made from, so Run can get the text from before an edit without
// writing the document out again.
std::string EditSession::TextOfDocumentIn(const BuiltContent& built) const {
    for (const engine::ContentFile& f : built.files)
        if (f.path == _doc->Path()) return f.text;
    return _doc->Text();
}

std::unique_ptr<BuiltContent> EditSession::Build() const {
    return _library.Build(_doc->Path(), _doc->Text());
}

void EditSession::Adopt(std::unique_ptr<BuiltContent> built) {
    // The layout holds pointers into the old build, so it goes before the build does.
    _layout.reset();
    _built = std::move(built);
    if (const Template* blueprint = Blueprint())
        _layout = std::make_unique<DocumentLayout>(
            *_doc, blueprint->Root(), [this](std::string_view path) { return _library.Template(path); });
    _findings = RunLiveCheck(*_doc, *_built, _layout.get(), _library.Label());
    ++_revision;
}

// The first error that was not there when the document was opened, or an empty string. Errors are
// matched by their whole text, so a known one whose wording changes counts as new.
std::string EditSession::NewError(const BuiltContent& built) const {
    for (const engine::ContentError& e : built.report.errors) {
        const std::string text = e.Text();
        if (std::find(_knownErrors.begin(), _knownErrors.end(), text) == _knownErrors.end()) return text;
    }
    return {};
}

// The one path by which a command enters the history. Nothing is adopted or pushed until the new
// text has loaded without a new error, and the ways out before that leave the document as it was:
// a failed Do has changed nothing, and the other two call Undo. On success the result carries the
// key in made, which for an insertion is replaced by that of the new node.
EditResult EditSession::Run(std::unique_ptr<EditCommand> command, NodeKey made) {
    const Clock::time_point start = Clock::now();
    const std::string before = TextOfDocumentIn(*_built);
    std::string error;
    if (!command->Do(*_doc, error)) return {false, error, {}};
    const std::string text = _doc->Text();
    // Setting what is there already (a slider let go where it was) is no step to undo.
    if (text == before) {
        command->Undo(*_doc);
        return {true, "", {}};
    }
    // The new text is lent to the library for this load only; the library's own copy changes on
    // Save.
    std::unique_ptr<BuiltContent> built = _library.Build(_doc->Path(), text);
    if (std::string broken = NewError(*built); !broken.empty()) {
        command->Undo(*_doc);
        return {false, broken, {}};
    }
    if (auto* insert = dynamic_cast<InsertNodeCommand*>(command.get())) made = insert->Inserted();
    Adopt(std::move(built));
    // The first edit of a gesture starts a new step and later ones may be absorbed into it: three
    // edits in one drag push with false, true and true. An edit that was refused or changed
    // nothing has returned earlier, so it does not count as the first.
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
    // Ending the gesture makes an edit after the undo start its own step instead of joining one
    // from before it. NewError is not asked here or in Redo, as both return to a text that Open or
    // Run has already accepted.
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

// Null when the place names no built node. An id inside a template may also name a component,
// which the cast drops, and a settings record has no layout to ask.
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

// Sets the field, or resets it when there is no value. The index in the address counts through the
// built node's components, the template's included, and PlaceOf turns it into the place to write.
// An own component is changed in the node's "components" list: built index 2 is own index 0 when
// the template brings two. A component of a template is changed through an override on the
// instance that owns it.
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
    const FieldChange change{std::string(field), value, schema};
    if (place->own) {
        const std::size_t own = *place->own;
        return Run(std::make_unique<NodeEditCommand>(
            place->node.node, label, [=](ordered_json& keys, std::string& error) {
                return ChangeFields(keys["components"][own], ComponentKeyOrder(), change, error);
            }));
    }
    // A component of a template: the instance's overrides say what this file changes in it.
    const NodeKey owner = place->node.node;
    const OverrideTarget reach = *place->reach;
    const DocumentLayout& layout = *_layout;
    const Component* target = &component;
    return Run(
        std::make_unique<NodeEditCommand>(owner, label, [=, &layout](ordered_json& keys, std::string& error) {
            // One component can be named by its id or by node and class, so an existing override
            // is matched by the object it reaches and not by its spelling. The lambda borrows the
            // layout and compares addresses of the current build, so it needs both alive; Run
            // calls Do before Adopt replaces them.
            const auto hits = [&](const ordered_json& o) {
                return layout.OverrideHit(owner, o.value("target", ""), o.value("component", "")) == target;
            };
            return ChangeOverriddenField(keys, reach, hits, change, error);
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
    const FieldChange change{std::string(field), value, schema};
    return Run(std::make_unique<NodeEditCommand>(
        _doc->Top().Key(), "Set " + change.name, [=](ordered_json& keys, std::string& error) {
            return ChangeFields(keys, std::span<const std::string_view>(), change, error);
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
    // When both forms of rotation are given the quaternion wins, as both go to the same key and it
    // is written second.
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
            ChangeNodeKeys(node, keys);
            return true;
        }));
    const std::string target = at.target;
    // The node itself is written in the template's file, so this document keeps the change as an
    // override on the instance.
    return Run(std::make_unique<NodeEditCommand>(at.node, label, [=](ordered_json& node, std::string&) {
        ChangeOverriddenNodeKeys(node, target, keys);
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
    // The id starts from the template's name with a small first letter, so ItemArea asks for
    // itemArea, and "instance" stands in when there is no name. The new node becomes the parent's
    // last child.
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
    // The document's top has no parent and so no list in which a copy could stand beside it.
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

// Moves a node under another parent. With keepWorldPose it also works out the local pose that
// leaves the built node where it stands, by taking its position, rotation and scale relative to
// the new parent. If either node has no built counterpart, no pose is worked out and the command
// gets only the new place.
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
        // A parent scale of 0 cannot be divided out, so the world scale is used as it is.
        // Otherwise a world scale of 6 under a parent of 2 gives 3.
        const auto ratio = [](float a, float b) { return b != 0 ? a / b : a; };
        const Vec3 scale{ratio(lossy.x, parentLossy.x), ratio(lossy.y, parentLossy.y),
                         ratio(lossy.z, parentLossy.z)};
        SetInOrder(k, "position", Spelled(position), NodeKeyOrder());
        const ordered_json* written = node->Find("rotation");
        // An identity rotation, like a scale of one below, is left out unless the node already has
        // the key, whose old value would otherwise remain.
        if (written || !(rotation == Quat::Identity())) {
            // Keeps the form the file uses: four numbers stay a quaternion, and anything else is
            // written as Euler angles.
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

// A file that cannot be opened, or is not there, counts as different.
bool EditSession::DiffersFromDisk() const {
    const std::optional<std::string> disk = ReadText(_library.Folder() / _doc->Path());
    return !disk || *disk != _doc->Text();
}

SaveResult EditSession::Save() {
    const std::string text = _doc->Text();
    const std::filesystem::path file = _library.Folder() / _doc->Path();
    // When the disk already has this text, only the saved mark moves. The second flag of the
    // result tells the two successes apart: false here, true after a write.
    if (const std::optional<std::string> disk = ReadText(file); disk && *disk == text) {
        _commands.MarkSaved();
        return {true, false, ""};
    }
    // Write also updates the library's copy, so later loads start from the saved text. A failure
    // returns before MarkSaved, and the mark stays where it was.
    if (std::string error = _library.Write(_doc->Path(), text); !error.empty()) return {false, false, error};
    _commands.MarkSaved();
    return {true, true, ""};
}
