// Materials and renderers: property names by shader, per-renderer instances, and what the
// front end gets to draw.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "platform/Renderer.h"
#include "platform/RendererPart.h"
#include "platform/Scene.h"
#include "platform/Template.h"

namespace {

// Checks materials from single properties up to the list of things to draw. A shader decides which
// property ids a material answers to, a renderer turns its colours into material instances of its
// own, and the render system gathers items that point at those instances. Templates are
// instantiated to show that copies share nothing with each other or with their source. Every test
// that uses nodes makes its own world first.
constexpr float kFrame = 1.0f / 60.0f;
constexpr ColorRGBA kRed{1, 0, 0, 1};
constexpr ColorRGBA kBlue{0, 0, 1, 1};
constexpr ColorRGBA kGrey{0.5f, 0.5f, 0.5f, 1};
const int kColor = Material::PropertyToId("_Color");
const int kBaseColor = Material::PropertyToId("_BaseColor");
const int kMainTex = Material::PropertyToId("_MainTex");

TEST(Material, PropertiesDependOnTheShader) {
    struct Case {
        MaterialShader shader;
        int colorProperty, missingColorProperty;
    };
    // Each shader is tried with the other one's colour property as the missing one: Standard knows
    // _Color and Lit knows _BaseColor, while both know _MainTex.
    const Case cases[] = {{MaterialShader::Standard, kColor, kBaseColor},
                          {MaterialShader::Lit, kBaseColor, kColor}};
    for (const Case& c : cases) {
        Material m(c.shader, kGrey);
        EXPECT_TRUE(m.HasProperty(c.colorProperty));
        EXPECT_FALSE(m.HasProperty(c.missingColorProperty));
        EXPECT_TRUE(m.HasProperty("_MainTex"));
        m.SetColor(c.missingColorProperty, kBlue);
        EXPECT_EQ(m.Color(), kGrey) << "a property the shader lacks changes nothing";
        // Reading a missing property gives all zeros, alpha included, and not the material's real
        // colour.
        EXPECT_EQ(m.GetColor(c.missingColorProperty), (ColorRGBA{0, 0, 0, 0}));
        m.SetColor(c.colorProperty, kRed);
        EXPECT_EQ(m.Color(), kRed);
        EXPECT_EQ(m.GetColor(c.colorProperty), kRed);
        m.SetTextureOffset(kMainTex, {0, -0.75f});
        // The offset is set by id and read back by name and through the shortcut, so all three
        // must reach the same value.
        EXPECT_EQ(m.GetTextureOffset("_MainTex"), (Vec2{0, -0.75f}));
        EXPECT_EQ(m.TextureOffset(), (Vec2{0, -0.75f}));
    }
}

TEST(Material, IdsAreFixedNumbers) {
    EXPECT_EQ(Material::PropertyToId("_Color"), kColor);
    EXPECT_NE(kColor, kBaseColor);
    static_assert(Material::PropertyToId("_MainTex") == StringToId("_MainTex"));
}

// Two trucks from one template: recolouring one leaves the other and the template alone.
TEST(Renderer, EachRendererHasItsOwnMaterialInstances) {
    engine::World world;
    Template truck("Truck");
    Renderer& body = truck.Root().AddComponent<Renderer>();
    // Three colours on the template give each copy three materials, one for each entry.
    body.colors = {kGrey, kGrey, kGrey};
    SceneNode& a = Scene::Instantiate(truck);
    SceneNode& b = Scene::Instantiate(truck);
    Renderer& ra = *a.GetComponent<Renderer>();
    Renderer& rb = *b.GetComponent<Renderer>();
    // Entry 1 is left grey on purpose, so a change that spread through the whole list would show.
    // The edit goes straight into the renderer's own list, with no call to hand it back.
    for (int j : {0, 2}) ra.Materials()[static_cast<std::size_t>(j)].SetColor(kColor, kRed);

    const std::vector<ColorRGBA> expectedA{kRed, kGrey, kRed};
    for (std::size_t j = 0; j < 3; ++j) {
        EXPECT_EQ(ra.Materials()[j].Color(), expectedA[j]);
        EXPECT_EQ(rb.Materials()[j].Color(), kGrey);
    }
    EXPECT_EQ(body.Materials()[0].Color(), kGrey);
}

// Copies take the lists renderers that died gave back: one made after bigger, recoloured
// renderers died has exactly its template's colours and instances of them alone.
TEST(Renderer, ACopyMadeAfterOthersDiedHasOnlyItsTemplatesColours) {
    engine::World world;
    Template big("Big");
    big.Root().AddComponent<Renderer>().colors = {kGrey, kGrey, kGrey};
    Template small("Small");
    small.Root().AddComponent<Renderer>().colors = {kBlue};
    // Each round leaves behind a list of three whose first instance is red. If the next copy took
    // it over as it was, it would show as a size above 1 or as a red first colour.
    for (int i = 0; i < 3; ++i) {
        SceneNode& dead = Scene::Instantiate(big);
        dead.GetComponent<Renderer>()->Materials()[0].SetColor(kColor, kRed);
        Scene::DestroyImmediate(dead);
    }
    Renderer& copy = *Scene::Instantiate(small).GetComponent<Renderer>();
    EXPECT_EQ(copy.colors, std::vector<ColorRGBA>{kBlue});
    ASSERT_EQ(copy.Materials().size(), 1u);
    EXPECT_EQ(copy.Materials()[0].Color(), kBlue);
}

TEST(Renderer, ReplacingTheMaterialList) {
    engine::World world;
    Renderer& r = Scene::CreateNode("roll").AddComponent<Renderer>();
    // This is a copy of the list, so the edit below does not reach the renderer until SetMaterials
    // is called.
    std::vector<Material> list = r.Materials();
    list[0] = Material(MaterialShader::Lit, kBlue, "belt");
    r.SetMaterials(list);
    EXPECT_EQ(r.GetMaterial().Shader(), MaterialShader::Lit);
    EXPECT_EQ(r.GetMaterial().Texture(), "belt");
    // GetMaterial must still give a usable material when the list is empty, one with the default
    // colour.
    r.SetMaterials({});
    EXPECT_EQ(r.GetMaterial().Color(), (ColorRGBA{})) << "a renderer without materials draws white";
}

TEST(RenderSystem, ListsPrimitivesAndComposedModelsWithTheirColours) {
    engine::World world;
    engine::RenderSystem& render = world.AddSystem<engine::RenderSystem>();
    SceneNode& crate = Scene::CreateNode("crate");
    crate.SetPosition({1, 2, 3});
    crate.AddComponent<Renderer>().colors = {kGrey};

    SceneNode& truck = Scene::CreateNode("truck");
    Renderer& body = truck.AddComponent<Renderer>();
    // A composed renderer draws nothing for its own node. Its child parts are drawn instead, each
    // with the parent's material that its index picks.
    body.mesh = PrimitiveMesh::Composed;
    body.colors = {kRed, kBlue};
    RendererPart& cab = Scene::CreateNode("cab", &truck).AddComponent<RendererPart>();
    // Index 1 picks the second colour of the body, blue, which the cab item is checked for below.
    cab.materialIndex = 1;
    RendererPart& wheel = Scene::CreateNode("wheel", &truck).AddComponent<RendererPart>();
    wheel.mesh = PrimitiveMesh::Cylinder;
    wheel.materialIndex = 5;  // no such material: not drawn
    world.Step(kFrame);

    std::vector<engine::DrawItem> items;
    render.CollectDrawItems(items);
    // Three nodes could seem to draw besides the crate, but the truck is only a container and the
    // wheel's index 5 is outside its two materials, so the crate and the cab remain.
    ASSERT_EQ(items.size(), 2u);
    // The order of the items is not part of what is tested, so the crate is found by its grey
    // colour and the cab is the other one.
    const engine::DrawItem* crateItem = items[0].material->Color() == kGrey ? &items[0] : &items[1];
    const engine::DrawItem* cabItem = crateItem == &items[0] ? &items[1] : &items[0];
    EXPECT_EQ(crateItem->mesh, PrimitiveMesh::Box);
    // Transforming the origin gives the position held in the item's world matrix.
    EXPECT_EQ(crateItem->world.TransformPoint({}), (Vec3{1, 2, 3}));
    EXPECT_EQ(cabItem->material->Color(), kBlue);

    body.Materials()[1].SetColor(kColor, kGrey);
    render.CollectDrawItems(items);
    // With the cab now grey too, both items must be grey in whichever order they come. No step is
    // needed between the change and collecting.
    EXPECT_EQ(items[0].material->Color(), kGrey);
    EXPECT_EQ(items[1].material->Color(), kGrey);

    body.SetEnabled(false);
    render.CollectDrawItems(items);
    // The same vector is passed again and shrinks from 2 to 1, so collecting replaces its contents
    // instead of adding to them.
    EXPECT_EQ(items.size(), 1u) << "the parts of a disabled renderer are hidden";
    crate.SetActive(false);
    render.CollectDrawItems(items);
    EXPECT_TRUE(items.empty());
}

}  // namespace
