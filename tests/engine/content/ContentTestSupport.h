#pragma once
// Loading small in-memory content sets in tests, and a component with one field of each kind
// of reference, for checking how references resolve and remap.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/resources/ResourceStore.h"
#include "game/framework/FrameworkTypes.h"
#include "game/level/LevelTypes.h"
#include "platform/Fields.h"
#include "platform/SceneNode.h"
#include "platform/Template.h"
#include "platform/TypeRegistry.h"

class LinkProbe : public Component {
public:
    int count = 0;
    Vec3 offset{};
    Ref<SceneNode> node;
    Ref<LinkProbe> peer;
    std::vector<Ref<SceneNode>> nodes;
    AssetRef<Template> spawn;
    std::vector<AssetRef<Template>> spawns;

    void Fields(FieldVisitor& v) override {
        v.Field("count", count);
        v.Field("offset", offset);
        v.Field("node", node);
        v.Field("peer", peer);
        v.Field("nodes", nodes);
        v.Field("spawn", spawn);
        v.Field("spawns", spawns);
    }
};

inline void RegisterTestTypes() {
    RegisterFrameworkTypes();
    RegisterLevelTypes();
    TypeRegistry::Component<LinkProbe>("LinkProbe");
}

inline std::vector<std::string> ErrorTexts(const engine::ContentReport& report) {
    std::vector<std::string> out;
    for (const engine::ContentError& e : report.errors) out.push_back(e.Text());
    return out;
}

// Loads the files into the store, registering the test types first.
inline engine::ContentReport LoadFiles(engine::ResourceStore& store,
                                       const std::vector<engine::ContentFile>& files) {
    RegisterTestTypes();
    return engine::ContentLoader(store).Load(files);
}

// The first node of `root`'s tree (pre-order) with the name, or nullptr.
inline SceneNode* FindNode(SceneNode& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
        if (SceneNode* found = FindNode(root.Child(i), name)) return found;
    return nullptr;
}
