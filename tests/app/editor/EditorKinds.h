#pragma once
// A component with a field of every kind the inspector shows, and a small content folder that
// places it: on a node of a level, and inside a template the level instances.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Component.h"
#include "platform/EnumNames.h"
#include "platform/Fields.h"
#include "platform/SceneNode.h"
#include "platform/Template.h"
#include "platform/TypeRegistry.h"
#include "tests/app/editor/EditorFixture.h"

enum class Shade { Light = 0, Dark = 1 };
inline constexpr EnumName kShadeNames[] = {{"Light", 0}, {"Dark", 1}};
constexpr std::span<const EnumName> FieldEnumNames(Shade) {
    return kShadeNames;
}

class EveryFieldKind final : public Component {
public:
    bool flag = false;
    int count = 0;
    Shade shade = Shade::Light;
    float speed = 0;
    std::string label;
    Vec2 offset;
    Vec2Int cell;
    Vec3 point;
    Quat facing;
    ColorRGBA tint;
    EaseCurve ease = EaseCurve::Unset;
    std::vector<int> counts;
    std::vector<float> weights;
    std::vector<ColorRGBA> palette;
    std::vector<std::string> tags;
    AssetRef<Template> prefab;
    std::vector<AssetRef<Template>> prefabs;
    Ref<SceneNode> target;
    std::vector<Ref<EveryFieldKind>> peers;

    void Fields(FieldVisitor& v) override {
        v.Field("flag", flag);
        v.Field("count", count);
        v.Field("shade", shade);
        v.Field("speed", speed);
        v.Field("label", label);
        v.Field("offset", offset);
        v.Field("cell", cell);
        v.Field("point", point);
        v.Field("facing", facing);
        v.Field("tint", tint);
        v.Field("ease", ease);
        v.Field("counts", counts);
        v.Field("weights", weights);
        v.Field("palette", palette);
        v.Field("tags", tags);
        v.Field("prefab", prefab);
        v.Field("prefabs", prefabs);
        v.Field("target", target);
        v.Field("peers", peers);
    }
};

inline void RegisterEveryFieldKind() {
    RegisterContentTypes();
    TypeRegistry::Component<EveryFieldKind>("EveryFieldKind");
}

// content/: a scene, a record, a template "templates/Crate" (a root with an EveryFieldKind and
// a lid), and a level "levels/Yard" with an EveryFieldKind of its own on "sign" and an instance
// "crate1" of the crate.
inline std::filesystem::path WriteKindsContent(const TempFolder& temp) {
    using nlohmann::ordered_json;
    const std::filesystem::path content = temp.Path() / "content";
    WriteFile(content / "scene.json", "{\n  \"nodes\": [\n    {\"name\": \"Managers\"}\n  ]\n}\n");
    WriteFile(
        content / "settings/Camera.json",
        "{\"type\": \"SCameraSettings\", \"fields\": {\"CameraOffset\": [0, 16, -12], \"CameraRotation\": [50, 0, 0], "
        "\"OffsetFactorIncrease\": 0.1}}\n");
    WriteFile(content / "templates/Lid.json", "{\n  \"nodes\": [\n    {\"name\": \"Lid\"}\n  ]\n}\n");
    WriteFile(content / "templates/Crate.json", R"({
  "nodes": [
    {
      "id": "crate",
      "components": [{"type": "EveryFieldKind", "id": "kinds", "fields": {"count": 2}}],
      "children": [
        {"id": "lid", "name": "Lid", "position": [0, 1, 0]}
      ]
    }
  ]
}
)");
    WriteFile(content / "levels/Yard.json", R"({
  "nodes": [
    {
      "name": "Yard",
      "children": [
        {
          "id": "sign",
          "position": [1, 0, 2],
          "components": [{"type": "EveryFieldKind", "id": "signKinds", "fields": {"label": "Sign"}}]
        },
        {"instance": "templates/Crate", "id": "crate1", "position": [4, 0, 0]}
      ]
    }
  ]
}
)");
    return content;
}
