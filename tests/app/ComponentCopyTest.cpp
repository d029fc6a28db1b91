// Instantiating a template copies each component through its copy constructor and then remaps
// its references through Fields(). Every class the content may name is copied here with every
// declared field away from its default, so a field that a copy leaves behind (a hand-written
// copy constructor that misses it, runtime state declared in Fields()) shows by name.

#include <gtest/gtest.h>

#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/types/ContentTypes.h"
#include "engine/world/GameWorld.h"
#include "platform/Fields.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"
#include "platform/SettingsAsset.h"
#include "platform/Template.h"
#include "platform/TypeRegistry.h"
#include "tests/support/TempFolder.h"

namespace {

// How a field reads, comparable between a template's component and its copy: plain values
// by value, assets by identity (copies share them), references by where their target sits
// under the root of its own tree (the template's or the copy's).
class FieldReader final : public FieldVisitor {
public:
    struct Read {
        std::string name;
        std::string value;
    };

    FieldReader(const SceneNode& root) : _root(root) {}

    static std::vector<Read> Of(Component& component, const SceneNode& root) {
        FieldReader reader(root);
        component.Fields(reader);
        return reader._reads;
    }

    void Value(std::string_view name, FieldValue value) override {
        std::ostringstream text;
        text << std::setprecision(9);
        std::visit([&](auto* slot) { Print(text, *slot); }, value);
        Note(name, text.str());
    }
    void Asset(std::string_view name, const Object*& asset, FieldType) override {
        Note(name, AssetText(asset));
    }
    void AssetList(std::string_view name, ListSlot<const Object*> list, FieldType) override {
        std::string text;
        for (std::size_t i = 0, n = list.size(list.list); i < n; ++i)
            text += AssetText(*list.at(list.list, i)) + ";";
        Note(name, text);
    }
    void Reference(std::string_view name, ObjectId& target, FieldType) override { Note(name, Where(target)); }
    void ReferenceList(std::string_view name, ListSlot<ObjectId> list, FieldType) override {
        std::string text;
        for (std::size_t i = 0, n = list.size(list.list); i < n; ++i)
            text += Where(*list.at(list.list, i)) + ";";
        Note(name, text);
    }

private:
    static void Print(std::ostream& out, bool v) { out << (v ? "true" : "false"); }
    static void Print(std::ostream& out, int v) { out << v; }
    static void Print(std::ostream& out, float v) { out << v; }
    static void Print(std::ostream& out, const std::string& v) { out << '"' << v << '"'; }
    static void Print(std::ostream& out, Vec2 v) { out << v.x << ',' << v.y; }
    static void Print(std::ostream& out, Vec2Int v) { out << v.x << ',' << v.y; }
    static void Print(std::ostream& out, Vec3 v) { out << v.x << ',' << v.y << ',' << v.z; }
    static void Print(std::ostream& out, Quat v) { out << v.x << ',' << v.y << ',' << v.z << ',' << v.w; }
    static void Print(std::ostream& out, ColorRGBA v) {
        out << v.r << ',' << v.g << ',' << v.b << ',' << v.a;
    }
    static void Print(std::ostream& out, EaseCurve v) { out << EaseCurveName(v); }
    template <class T>
    static void Print(std::ostream& out, const std::vector<T>& list) {
        for (const T& e : list) {
            Print(out, e);
            out << ';';
        }
    }

    static std::string AssetText(const Object* asset) { return asset ? "asset " + asset->Name() : "none"; }

    std::string Where(ObjectId id) const {
        const Object* target = Object::Resolve(id);
        if (!target) return "none";
        const auto* component = dynamic_cast<const Component*>(target);
        const auto* node = component ? &component->Node() : dynamic_cast<const SceneNode*>(target);
        if (!node) return "not a node or component";
        std::string path = node == &_root ? "." : "";
        for (const SceneNode* n = node; n && n != &_root; n = n->Parent()) path = "/" + n->Name() + path;
        if (node != &_root && !node->IsDescendantOf(_root)) path = "outside the tree: " + path;
        if (component) {
            for (std::size_t i = 0; i < node->ComponentCount(); ++i)
                if (&node->ComponentAt(i) == component) path += " component " + std::to_string(i);
        }
        return path;
    }

    void Note(std::string_view name, std::string value) {
        _reads.push_back({std::string(name), std::move(value)});
    }

    const SceneNode& _root;
    std::vector<Read> _reads;
};

// Moves every field away from the value it has: plain values to another value of their kind,
// assets and references (lists grow by one) to an accepted asset or an object of the same tree.
class FieldChanger final : public FieldVisitor {
public:
    FieldChanger(const std::vector<const Object*>& assets, const std::vector<Object*>& treeObjects)
        : _assets(assets), _treeObjects(treeObjects) {}

    // Fields it found nothing to point at, by name.
    const std::vector<std::string>& Unset() const { return _unset; }

    void Value(std::string_view, FieldValue value) override {
        std::visit([](auto* slot) { Change(*slot); }, value);
    }
    void Asset(std::string_view name, const Object*& asset, FieldType type) override {
        asset = AcceptedAsset(name, type);
    }
    void AssetList(std::string_view name, ListSlot<const Object*> list, FieldType type) override {
        const std::size_t n = list.size(list.list);
        list.resize(list.list, n + 1);
        *list.at(list.list, n) = AcceptedAsset(name, type);
    }
    void Reference(std::string_view name, ObjectId& target, FieldType type) override {
        target = AcceptedObject(name, type);
    }
    void ReferenceList(std::string_view name, ListSlot<ObjectId> list, FieldType type) override {
        const std::size_t n = list.size(list.list);
        list.resize(list.list, n + 1);
        *list.at(list.list, n) = AcceptedObject(name, type);
    }

private:
    // Flipping the lowest bit keeps an enum that travels as int inside its range; halving or
    // a small step keeps a fraction a fraction, for fields that clamp what they are given.
    static void Change(bool& v) { v = !v; }
    static void Change(int& v) { v ^= 1; }
    static void Change(float& v) { v = v > 0.25f ? v * 0.5f : v + 0.25f; }
    static void Change(std::string& v) { v += " (copied)"; }
    static void Change(Vec2& v) { v = {v.x + 1, v.y - 2}; }
    static void Change(Vec2Int& v) { v = {v.x + 1, v.y - 2}; }
    static void Change(Vec3& v) { v = {v.x + 1, v.y - 2, v.z + 3}; }
    static void Change(Quat& v) { v = v * Quat::Euler({10, 20, 30}); }
    static void Change(ColorRGBA& v) { v = {v.r * 0.5f, v.g * 0.25f, v.b * 0.125f, v.a * 0.75f}; }
    static void Change(EaseCurve& v) { v = v == EaseCurve::OutBack ? EaseCurve::InBack : EaseCurve::OutBack; }
    static void Change(std::vector<int>& v) { v.push_back(7); }
    static void Change(std::vector<float>& v) { v.push_back(0.75f); }
    static void Change(std::vector<ColorRGBA>& v) { v.push_back({0.5f, 0.25f, 0.125f, 1}); }
    static void Change(std::vector<std::string>& v) { v.push_back("copied"); }

    const Object* AcceptedAsset(std::string_view name, FieldType type) {
        for (const Object* asset : _assets)
            if (type.accepts(*asset)) return asset;
        _unset.emplace_back(name);
        return nullptr;
    }
    ObjectId AcceptedObject(std::string_view name, FieldType type) {
        for (const Object* object : _treeObjects)
            if (type.accepts(*object)) return object->Id();
        _unset.emplace_back(name);
        return {};
    }

    const std::vector<const Object*>& _assets;
    const std::vector<Object*>& _treeObjects;
    std::vector<std::string> _unset;
};

TEST(ComponentCopyTest, EveryContentClassKeepsEveryFieldWhenItsTemplateIsInstantiated) {
    RegisterContentTypes();
    TempFolder data;
    std::unique_ptr<engine::World> world =
        engine::CreateGameWorld({.seed = 1, .dataFolder = engine::DataFolder(data.Path())});

    // One asset of every kind a field can name.
    std::vector<std::unique_ptr<SettingsAsset>> records;
    Template assetTemplate("templates/Asset");
    std::vector<const Object*> assets{&assetTemplate};
    for (const TypeRegistry::SettingsType& type : TypeRegistry::SettingsTypes()) {
        records.push_back(type.create());
        records.back()->SetName("settings/" + type.name);
        assets.push_back(records.back().get());
    }

    // One node per class, each holding one component of it; the root stays inactive so no
    // lifecycle moment runs on the copies and only the copy constructors and the remapping act.
    Template blueprint("templates/EveryClass");
    SceneNode& root = blueprint.Root();
    root.SetActive(false);
    std::vector<Component*> originals;
    std::vector<Object*> treeObjects{&root};
    for (const TypeRegistry::ComponentType& type : TypeRegistry::Components()) {
        SceneNode& node = root.CreateChild(type.name);
        originals.push_back(&type.add(node));
        treeObjects.push_back(&node);
    }
    treeObjects.insert(treeObjects.end(), originals.begin(), originals.end());

    FieldChanger changer(assets, treeObjects);
    for (Component* original : originals) {
        const std::string type = TypeRegistry::NameOf(*original);
        const std::vector<FieldReader::Read> before = FieldReader::Of(*original, root);
        original->Fields(changer);
        const std::vector<FieldReader::Read> after = FieldReader::Of(*original, root);
        ASSERT_EQ(before.size(), after.size()) << type;
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_NE(before[i].value, after[i].value) << type << "." << before[i].name << " did not change";
    }
    EXPECT_EQ(changer.Unset(), std::vector<std::string>{}) << "fields with nothing of their kind to point at";

    SceneNode& copyRoot = Scene::Instantiate(blueprint);
    ASSERT_EQ(copyRoot.ChildCount(), originals.size());
    for (std::size_t k = 0; k < originals.size(); ++k) {
        Component& original = *originals[k];
        const std::string type = TypeRegistry::NameOf(original);
        SceneNode& copyNode = copyRoot.Child(k);
        ASSERT_EQ(copyNode.ComponentCount(), 1u) << type;
        Component& copy = copyNode.ComponentAt(0);
        EXPECT_EQ(TypeRegistry::NameOf(copy), type);
        const std::vector<FieldReader::Read> authored = FieldReader::Of(original, root);
        const std::vector<FieldReader::Read> copied = FieldReader::Of(copy, copyRoot);
        ASSERT_EQ(authored.size(), copied.size()) << type;
        for (std::size_t i = 0; i < authored.size(); ++i)
            EXPECT_EQ(authored[i].value, copied[i].value) << type << "." << authored[i].name;
    }
    world->Quit();
}

}  // namespace
