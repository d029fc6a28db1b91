/*
 * Folds the scene tree and then the two stores into one running 64-bit FNV-1a state. HashNode
 * walks each root depth first and feeds the Hasher, so the order of nodes, components and fields
 * is part of the result.
 */
#include "app/replay/WorldHash.h"

#include <string_view>

#include <cstdio>

#include "engine/core/World.h"
#include "engine/store/PrefsStoreSystem.h"
#include "engine/store/SaveStoreSystem.h"
#include "platform/Graphic.h"
#include "platform/Hash.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"
#include "platform/TextLabel.h"

namespace {

// Fed piece by piece; floats by their bits, so any change at all shows.
class Hasher {
public:
    void Bytes(const void* data, std::size_t size) {
        // The previous state is the next call's start, so separate calls hash as one stream.
        _state = Fnv1a64(std::string_view(static_cast<const char*>(data), size), _state);
    }
    void Text(std::string_view text) {
        // The length goes first so that neighbouring texts cannot run together: "ab", "c" differs
        // from "a", "bc".
        Number(text.size());
        Bytes(text.data(), text.size());
    }
    template <class T>
    void Number(T value) {
        // Takes the value's raw bytes, so the type's width counts and a type with padding would
        // bring in stray bytes.
        Bytes(&value, sizeof value);
    }
    void Vector(Vec3 v) {
        Number(v.x);
        Number(v.y);
        Number(v.z);
    }
    std::uint64_t Value() const { return _state; }

private:
    std::uint64_t _state = kFnv1a64Start;
};

void HashNode(Hasher& h, const SceneNode& node) {
    h.Text(node.Name());
    h.Number(node.ActiveSelf());
    // A hidden node adds only its name, own flag and child count here; its children are still
    // visited.
    if (node.ActiveInHierarchy()) {
        h.Vector(node.Position());
        const Quat r = node.Rotation();
        h.Number(r.x);
        h.Number(r.y);
        h.Number(r.z);
        h.Number(r.w);
        h.Vector(node.LossyScale());
        for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
            const Component& c = node.ComponentAt(i);
            if (const auto* label = dynamic_cast<const TextLabel*>(&c)) h.Text(label->Text());
            if (const auto* image = dynamic_cast<const Image*>(&c)) h.Number(image->FillAmount());
            if (const auto* graphic = dynamic_cast<const Graphic*>(&c)) h.Number(graphic->Alpha());
        }
    }
    // The count fixes the tree's shape: a child and a following sibling would otherwise feed the
    // same sequence.
    h.Number(node.ChildCount());
    for (std::size_t i = 0; i < node.ChildCount(); ++i) HashNode(h, node.Child(i));
}

}  // namespace

std::uint64_t HashWorld(engine::World& world) {
    Hasher h;
    for (const SceneNode* root : Scene::RootNodes()) HashNode(h, *root);
    if (auto* save = world.TryService<engine::SaveStoreSystem>()) h.Text(save->Values().dump());
    if (auto* prefs = world.TryService<engine::PrefsStoreSystem>()) h.Text(prefs->Values().dump());
    return h.Value();
}

std::string HashText(std::uint64_t hash) {
    char text[17];
    // Zero padding keeps the width constant: 0xabc becomes 0000000000000abc, and the seventeenth
    // char holds the terminator.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}
