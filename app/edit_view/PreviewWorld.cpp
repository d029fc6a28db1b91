#include "app/edit_view/PreviewWorld.h"

#include "app/edit_view/EditedContent.h"
#include "app/edit_view/PlaySession.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/MainScene.h"
#include "engine/resources/ResourceStore.h"
#include "engine/world/GameWorld.h"
#include "game/framework/LevelState.h"
#include "game/level/LevelManager.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/PrefsStore.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"

std::unique_ptr<PreviewWorld> PreviewWorld::Build(const EditSession& session,
                                                  const std::filesystem::path& dataFolder) {
    std::unique_ptr<PreviewWorld> preview(new PreviewWorld());
    preview->_revision = session.Revision();
    preview->_world = engine::CreateGameWorld({.seed = 1, .dataFolder = engine::DataFolder(dataFolder)});
    // The session loaded this very content without a new error, so what does not load here did
    // not load before the edit either; the view shows what did.
    (void)LoadEditedContent(session, *preview->_world);
    const Template* blueprint = session.Blueprint();
    const DocumentLayout* layout = session.Layout();
    const auto& store = preview->_world->Service<engine::ResourceStore>();
    const Template* own = store.FindTemplate(session.Document().AssetPath());
    if (blueprint && layout && own) {
        preview->_root = preview->Start(*own, LevelIndexInMainScene(store, session.Document().AssetPath()));
        preview->Map(blueprint->Root(), *preview->_root, *layout);
    }
    // Made after the scene: building a scene takes down what was there.
    SceneNode& cameraNode = Scene::CreateNode("Editor Camera");
    preview->_camera = &cameraNode.AddComponent<Camera>();
    preview->_camera->farClipPlane = 2000.0f;
    return preview;
}

SceneNode* PreviewWorld::Start(const Template& document, std::optional<int> level) {
    SceneNode* root = nullptr;
    if (document.Name() == engine::kMainScenePath) {
        // The main scene itself, kept under its holder so it maps onto the document.
        root = &Scene::Instantiate(document);
        for (LevelManager* manager : root->GetComponentsInChildren<LevelManager>())
            manager->SetEnabled(false);
    } else {
        // The game's own start: the main scene's managers, and the level made by the level
        // manager itself when the scene lists it (so it is reset as the game resets it).
        if (level) PrefsStore::SetInt(LevelState::PrefsLevelKey, *level);
        _world->SetSceneBuilder(engine::BuildMainScene);
        _world->BuildScene(0);
        LevelManager* manager = Scene::FindFirst<LevelManager>();
        if (!level && manager) manager->SetEnabled(false);
        if (level && manager) {
            // Its level change waits for the end of the frame, then makes the level.
            _world->Step(0);
            root = LevelState::Instance().GetCurrentLevelObject();
        }
        if (!root) root = &Scene::Instantiate(document);
    }
    // One frame of no time: the components start (a zone shows its price, a truck stands at
    // its area) and nothing moves.
    _world->Step(0);
    // What the level is played with but is not the level: the character, the HUD, the game's
    // camera.
    for (Camera* camera : Scene::FindAll<Camera>()) camera->Node().SetActive(false);
    if (SceneNode* player = Scene::FindNodeWithTag("Player")) player->SetActive(false);
    for (Canvas* canvas : Scene::FindAll<Canvas>()) canvas->Node().SetActive(false);
    return root;
}

PreviewWorld::~PreviewWorld() = default;

void PreviewWorld::Map(const SceneNode& blueprint, SceneNode& copy, const DocumentLayout& layout) {
    if (blueprint.Name() != copy.Name()) return;
    if (std::optional<NodePlace> place = layout.PlaceOf(blueprint)) {
        _places.emplace(&copy, *place);
        if (place->inside) {
            _inside.emplace_back(*place, &copy);
        } else {
            _nodes.emplace(place->node, &copy);
        }
    }
    const std::size_t n = std::min(blueprint.ChildCount(), copy.ChildCount());
    for (std::size_t i = 0; i < n; ++i) Map(blueprint.Child(i), copy.Child(i), layout);
}

SceneNode* PreviewWorld::NodeOf(NodeKey key) const {
    auto it = _nodes.find(key);
    return it == _nodes.end() ? nullptr : it->second;
}

SceneNode* PreviewWorld::NodeAt(const NodePlace& place) const {
    if (!place.inside) return NodeOf(place.node);
    for (const auto& [at, node] : _inside)
        if (at == place) return node;
    return nullptr;
}

std::optional<NodePlace> PreviewWorld::PlaceOf(const SceneNode& node) const {
    auto it = _places.find(&node);
    if (it == _places.end()) return std::nullopt;
    return it->second;
}
