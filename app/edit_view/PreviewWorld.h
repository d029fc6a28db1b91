#pragma once
// The world the editor's view shows: the open document as it stands after the last edit, in a
// world of its own with the editor's camera, as the game starts it: the main scene's managers,
// and a level the main scene lists made by the level manager itself. It is stepped by no time
// at all, once to start every component (a zone shows its price) and never again: nothing in it
// moves but what a gizmo drags. The character, the HUD and the game's camera are put away. Each
// revision of the document gets a new preview (only one world exists at a time, so the old one
// goes first).
//
// Its nodes are mapped back to the document once, when it is built: what a click hits is
// selected by its place in the document, and a selected node of the document is found here to
// draw its gizmo.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/editor/EditSession.h"
#include "engine/core/World.h"

class Camera;
class SceneNode;
class Template;

class PreviewWorld {
public:
    // The world's stores live in `dataFolder`, which must be a folder of the editor's own: the
    // preview writes nothing, but a component may read a save when it starts.
    static std::unique_ptr<PreviewWorld> Build(const EditSession& session,
                                               const std::filesystem::path& dataFolder);
    ~PreviewWorld();
    PreviewWorld(const PreviewWorld&) = delete;
    PreviewWorld& operator=(const PreviewWorld&) = delete;

    engine::World& World() const { return *_world; }
    Camera& ViewCamera() const { return *_camera; }
    // The document's revision this preview shows.
    std::uint64_t Revision() const { return _revision; }
    // The copy of the document's blueprint; null for a settings record, which has none.
    SceneNode* Root() const { return _root; }
    // The copy of a node of the document.
    SceneNode* NodeOf(NodeKey key) const;
    // The copy of a node of the document or of a node inside one of its instances.
    SceneNode* NodeAt(const NodePlace& place) const;
    // Where a node of the copy comes from in the document.
    std::optional<NodePlace> PlaceOf(const SceneNode& node) const;

private:
    PreviewWorld() = default;
    // Puts the document's blueprint in the world as the game starts it (`level`: its place in
    // the main scene's list, for a level) and returns its copy.
    SceneNode* Start(const Template& document, std::optional<int> level);
    // Walks the copy beside the blueprint it was made from; a copy whose shape a component
    // changed at its start is mapped as far as the two still agree.
    void Map(const SceneNode& blueprint, SceneNode& copy, const DocumentLayout& layout);

    std::unique_ptr<engine::World> _world;
    Camera* _camera = nullptr;
    SceneNode* _root = nullptr;
    std::uint64_t _revision = 0;
    std::unordered_map<const SceneNode*, NodePlace> _places;
    std::map<NodeKey, SceneNode*> _nodes;
    std::vector<std::pair<NodePlace, SceneNode*>> _inside;  // nodes inside instances
};
