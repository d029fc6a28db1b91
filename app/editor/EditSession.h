#pragma once
// One content file open in the editor: the document, its list of edits, the content as built
// with it, the inspector over that build, the live content check and saving. What the editor's
// window (and any tool) edits a file through.
//
//   std::string error;
//   auto session = EditSession::Open("content", "levels/Level1.json", error);
//   const SceneNode* zone = session->Layout()->Built(zoneKey);
//   session->SetField({*session->Layout()->PlaceOf(*zone), 1}, "unlockMoney", 40);
//   session->SetPose(place, {.position = Vec3{2, 0, 5}});
//   session->Undo();
//   session->Save();
//
// Every edit is a command (EditCommand.h) made on the document and then checked by loading the
// whole content with the document's text, the load the game makes: an edit after which any
// file would fail to load (a value the loader refuses, a reference to nothing, a deleted node
// something still points at) is undone at once and answered with the loader's message, so the
// document always loads. Each edit, undo and redo builds the content anew: Built(), Blueprint(),
// Layout() and what Inspect() gives belong to that build, and Revision() says when there is a
// new one.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/editor/CommandList.h"
#include "app/editor/ContentDocument.h"
#include "app/editor/ContentLibrary.h"
#include "app/editor/DocumentLayout.h"
#include "app/editor/Inspector.h"
#include "app/editor/LiveFinding.h"
#include "platform/Math.h"

// What an edit did: refused with the reason (the loader's message, "file: JSON pointer: what
// was expected"), or made; an edit that adds a node says which.
struct EditResult {
    bool ok = false;
    std::string error;
    NodeKey node;
};

// A component of a built node, by where its node comes from and its index on the node.
struct ComponentAddress {
    NodePlace node;
    std::size_t index = 0;
};

// The keys of a pose to change; what is left empty stays. A rotation is written as given: Euler
// angles in degrees (applied Z, X, Y) or a quaternion.
struct PoseEdit {
    std::optional<Vec3> position = std::nullopt;
    std::optional<Vec3> eulerDegrees = std::nullopt;
    std::optional<Quat> rotation = std::nullopt;
    std::optional<Vec3> scale = std::nullopt;
};

struct SaveResult {
    bool ok = false;
    bool written = false;  // false when the file on disk held these bytes already
    std::string error;
};

class EditSession {
public:
    // Opens the file `name` of the content folder `folder`: its path inside the folder
    // ("levels/Level1.json"), its asset path ("levels/Level1") or its path on disk
    // ("content/levels/Level1.json"). Null, and `error` with every problem, when the folder
    // cannot be read or the file is missing or does not load.
    static std::unique_ptr<EditSession> Open(const std::filesystem::path& folder, std::string_view name,
                                             std::string& error);
    // The path inside `folder` that `name` stands for, as Open takes it.
    static std::string FileNamed(const std::filesystem::path& folder, std::string_view name);

    const ContentDocument& Document() const { return *_doc; }
    const ContentLibrary& Library() const { return _library; }
    // The whole content loaded with the document as it is now.
    const BuiltContent& Built() const { return *_built; }
    // The document's blueprint in Built(): a template's or level's, or the scene's holder of
    // its root nodes; null for a settings record.
    const Template* Blueprint() const;
    const DocumentLayout* Layout() const { return _layout.get(); }
    Inspector Inspect() const { return Inspector(*_doc, *_built, _layout.get()); }
    // Every content file, with the document's text as it is now in place of its file's: what a
    // balance run of unsaved edits plays (app/headless/BalanceJob.h).
    std::vector<engine::ContentFile> ContentFiles() const;
    // The templates an instance can be made of (content paths below templates/), for a palette.
    std::vector<std::string> TemplatePaths() const;
    // Goes up with every change of the document (an edit, an undo, a redo).
    std::uint64_t Revision() const { return _revision; }

    // --- edits. `value` is the field's value as content spells it (FieldChoice::value gives it
    // for choices): 1.5, [0, 1, 0], "OutBack", "templates/Box", "slot3", null.
    EditResult SetField(const ComponentAddress& at, std::string_view field, const nlohmann::json& value);
    EditResult SetRecordField(std::string_view field, const nlohmann::json& value);
    // Takes out what this file writes for a field, so it has its template's or its class's value.
    EditResult ResetField(const ComponentAddress& at, std::string_view field);
    // "name", "tag", "active", "position", "rotation" or "scale" of a node; null takes the key out.
    EditResult SetNodeKey(const NodePlace& at, std::string_view key, const nlohmann::json& value);
    EditResult SetPose(const NodePlace& at, const PoseEdit& pose);
    // `node` is a node as the file writes it ({"name": "Sign", "position": [0, 2, 0]}).
    EditResult AddNode(NodeKey parent, std::size_t index, const nlohmann::ordered_json& node);
    // An instance of the template at `templatePath`, as the last child of `parent`, with an id of
    // its own made from the template's name.
    EditResult AddInstance(NodeKey parent, std::string_view templatePath, Vec3 position);
    // A copy right after the node: ids inside the copy are made unique, and references inside the
    // copy to nodes of the copy point at the copy's own.
    EditResult Duplicate(NodeKey node);
    EditResult Delete(NodeKey node);
    // Moves `node` under `parent`, at `index` among its children; with `keepWorldPose` it stays
    // where it stands (its local pose is made anew under the new parent).
    EditResult Reparent(NodeKey node, NodeKey parent, std::size_t index, bool keepWorldPose = true);

    // The edits between these two calls (a drag of a gizmo, a slider) are one step to undo.
    void BeginGesture();
    void EndGesture();

    bool CanUndo() const { return _commands.CanUndo(); }
    bool CanRedo() const { return _commands.CanRedo(); }
    std::string UndoLabel() const { return _commands.UndoLabel(); }
    std::string RedoLabel() const { return _commands.RedoLabel(); }
    bool Undo();
    bool Redo();

    // Unsaved changes: the document is not where it was when opened or last saved.
    bool IsModified() const { return _commands.IsModified(); }
    // Whether the text the document writes now is not what the file on disk holds.
    bool DiffersFromDisk() const;
    // Writes the document through the atomic file writer, unless the file holds its bytes.
    SaveResult Save();

    // The content check's findings on the content as it is now, every file's; those about this
    // document are placed in it where they can be.
    const std::vector<LiveFinding>& Findings() const { return _findings; }
    // Seconds the last edit took to build the content and run the check, for the window to show.
    double LastCheckSeconds() const { return _lastCheckSeconds; }

private:
    EditSession(ContentLibrary library, std::unique_ptr<ContentDocument> doc);
    // Does the command, builds the content and keeps the build, or undoes it when the build has
    // an error it did not have before.
    EditResult Run(std::unique_ptr<EditCommand> command, NodeKey made = {});
    std::unique_ptr<BuiltContent> Build() const;
    // The document's text as `built` was loaded with it.
    std::string TextOfDocumentIn(const BuiltContent& built) const;
    void Adopt(std::unique_ptr<BuiltContent> built);
    // The first error of `built` that the content did not have when the session began.
    std::string NewError(const BuiltContent& built) const;
    // The built node and component an address names.
    const SceneNode* BuiltNode(const NodePlace& place) const;
    EditResult SetComponentField(const ComponentAddress& at, std::string_view field,
                                 const std::optional<nlohmann::json>& value);
    EditResult SetNodeKeys(const NodePlace& at, std::string label, const nlohmann::ordered_json& keys);

    ContentLibrary _library;
    std::unique_ptr<ContentDocument> _doc;
    std::unique_ptr<BuiltContent> _built;
    std::unique_ptr<DocumentLayout> _layout;
    std::vector<std::string> _knownErrors;
    CommandList _commands;
    std::vector<LiveFinding> _findings;
    std::uint64_t _revision = 0;
    double _lastCheckSeconds = 0;
    bool _inGesture = false;
    bool _gestureStarted = false;
};
