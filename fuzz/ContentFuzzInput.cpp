/*
 * Loads five fixed files and one made from the input bytes into a fresh world's resource store,
 * then instantiates what came through. The types are registered first, because the files name
 * them. FuzzProbe and FuzzRecord exist to give the loader many kinds of field to read. Templates
 * are instantiated one by one, and the main scene is built last by its own function.
 */
#include "fuzz/ContentFuzzInput.h"

#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/MainScene.h"
#include "engine/core/LogSink.h"
#include "engine/core/World.h"
#include "engine/resources/ResourceStore.h"
#include "game/framework/FrameworkTypes.h"
#include "platform/Fields.h"
#include "platform/Scene.h"
#include "platform/TypeRegistry.h"

namespace {

// Gives the probe an enum field to read.
enum class Shade { Light, Dark };

// One field of every kind a declaration can have, so every reader is reachable from content.
class FuzzProbe : public Component {
public:
    // The fixed files use some of these names: Box sets "node" and "spawn", and Slot overrides
    // "count". A rename here must be made there as well.
    void Fields(FieldVisitor& v) override {
        v.Field("flag", _flag);
        v.Field("count", _count);
        v.Field("speed", _speed);
        v.Field("label", _label);
        v.Field("point", _point);
        v.Field("cell", _cell);
        v.Field("offset", _offset);
        v.Field("turn", _turn);
        v.Field("tint", _tint);
        v.Field("ease", _ease);
        v.Field("shade", _shade);
        v.Field("colors", _colors);
        v.Field("names", _names);
        v.Field("spawn", _spawn);
        v.Field("spawns", _spawns);
        v.Field("node", _node);
        v.Field("peer", _peer);
        v.Field("nodes", _nodes);
    }

private:
    bool _flag = false;
    int _count = 0;
    float _speed = 0;
    std::string _label;
    Vec2 _point;
    Vec2Int _cell;
    Vec3 _offset;
    Quat _turn;
    ColorRGBA _tint;
    EaseCurve _ease = EaseCurve::Unset;
    Shade _shade = Shade::Light;
    std::vector<ColorRGBA> _colors;
    std::vector<std::string> _names;
    AssetRef<Template> _spawn;
    std::vector<AssetRef<Template>> _spawns;
    Ref<SceneNode> _node;
    Ref<FuzzProbe> _peer;
    std::vector<Ref<SceneNode>> _nodes;
};

// A record with a scene reference, which content must refuse, and a list of records.
class FuzzRecord : public SettingsAsset {
public:
    // "others" refers to records of this same type, so a record can name itself or form a ring.
    // The fixed file writes "turn" as three numbers although the field is a Quat.
    void Fields(FieldVisitor& v) override {
        v.Field("names", _names);
        v.Field("turn", _turn);
        v.Field("others", _others);
        v.Field("node", _node);
    }

private:
    std::vector<std::string> _names;
    Quat _turn;
    std::vector<AssetRef<FuzzRecord>> _others;
    Ref<SceneNode> _node;
};

// Built on the first call and shared by later ones, so a caller that adds files works on a copy.
// The files lean on each other: Level1 holds a Slot, which holds a Box and sets its probe's count
// to 2. References leave out the .json ending.
const std::vector<engine::ContentFile>& SoundFiles() {
    static const std::vector<engine::ContentFile> files = {
        {"settings/Other.json",
         R"({"type": "FuzzRecord", "fields": {"names": [], "turn": [0, 0, 0], "others": []}})"},
        {"settings/Camera.json", R"({"type": "SCameraSettings", "fields": {
            "CameraOffset": [0, 10, -8], "CameraRotation": [50, 0, 0], "OffsetFactorIncrease": 0.5,
            "FloorMargin": 1, "BottomRow": 0.1, "TopRow": 0.9, "FollowRow": 0.4, "MaxHeight": 60}})"},
        {"templates/Box.json", R"({"nodes": [{"id": "box", "name": "Box", "components": [
            {"type": "FuzzProbe", "id": "probe", "fields": {"node": "box", "spawn": "templates/Box"}}]}]})"},
        {"templates/Slot.json", R"({"nodes": [{"id": "slot", "children": [
            {"instance": "templates/Box", "id": "inner", "overrides": [{"target": "probe", "fields": {"count": 2}}]}]}]})"},
        {"levels/Level1.json", R"({"nodes": [{"children": [{"instance": "templates/Slot", "id": "a"}]}]})"},
    };
    return files;
}

// The position is the first byte modulo 4, so the order is part of the saved inputs' meaning: '0'
// is 48 and picks entry 0, '3' is 51 and picks entry 3. A fifth entry would need the modulus
// changed too.
constexpr const char* kFuzzedFiles[] = {"settings/Fuzz.json", "templates/Fuzz.json", "levels/Fuzz.json",
                                        "scene.json"};
}  // namespace

int LoadContentFuzzInput(const std::uint8_t* data, std::size_t size) {
    // Without a first byte there is no file to pick, and size - 1 below would wrap round.
    if (size == 0) return 0;
    // Registration runs again for every input in the same process, so it has to bear being
    // repeated.
    RegisterFrameworkTypes();
    TypeRegistry::Component<FuzzProbe>("FuzzProbe");
    TypeRegistry::Settings<FuzzRecord>("FuzzRecord");

    std::vector<engine::ContentFile> files = SoundFiles();
    // Built from a length, so zero bytes stay in the text; an input of one byte gives an empty
    // file.
    files.push_back(
        {kFuzzedFiles[data[0] % 4], std::string(reinterpret_cast<const char*>(data + 1), size - 1)});

    // Declared before the world and so destroyed after it, which also covers the world's teardown.
    engine::LogCapture quiet;  // what the components log is no finding, and printing it is slow
    engine::World world;
    auto& store = world.AddSystem<engine::ResourceStore>();
    engine::ContentLoader(store).Load(files);
    // The main scene is left out here because BuildMainScene below handles it.
    for (const auto& blueprint : store.Templates())
        if (blueprint->Name() != engine::kMainScenePath) Scene::Instantiate(*blueprint);
    if (store.FindTemplate(engine::kMainScenePath)) engine::BuildMainScene(0);
    return 0;
}
