// A renderer part is drawn with a material of the composed renderer it belongs to, which it
// looks up once and keeps: these follow it through the changes of the tree that must make it
// look again.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "platform/Renderer.h"
#include "platform/RendererPart.h"
#include "platform/Scene.h"
#include "platform/Template.h"

namespace {

// Uses colour to tell which composed renderer a part has found. The fixture builds a red and a
// blue truck and hangs the part two levels below the red one, with a cab that has no renderer in
// between. Each test changes the tree, then calls Drawn, which steps the world before collecting
// the draw items and returns their colours. An empty list means that the part found no renderer to
// draw with.
constexpr float kFrame = 1.0f / 60.0f;
constexpr ColorRGBA kRed{1, 0, 0, 1};
constexpr ColorRGBA kBlue{0, 0, 1, 1};
constexpr ColorRGBA kGreen{0, 1, 0, 1};

Renderer& Composed(SceneNode& node, ColorRGBA color) {
    Renderer& r = node.AddComponent<Renderer>();
    r.mesh = PrimitiveMesh::Composed;
    r.colors = {color};
    return r;
}

class PartOwner : public ::testing::Test {
protected:
    // Declared first because members are built in order: the render system comes from this world,
    // and the nodes must exist before the renderers and the part are added to them.
    engine::World world;
    engine::RenderSystem& render = world.AddSystem<engine::RenderSystem>();
    SceneNode& red = Scene::CreateNode("red truck");
    SceneNode& blue = Scene::CreateNode("blue truck");
    Renderer& redBody = Composed(red, kRed);
    Renderer& blueBody = Composed(blue, kBlue);
    // red truck / cab / mirror (the part)
    SceneNode& cab = Scene::CreateNode("cab", &red);
    SceneNode& mirror = Scene::CreateNode("mirror", &cab);
    RendererPart& part = mirror.AddComponent<RendererPart>();

    // The colours of what is drawn, renderers without parts being none here.
    std::vector<ColorRGBA> Drawn() {
        world.Step(kFrame);
        std::vector<engine::DrawItem> items;
        render.CollectDrawItems(items);
        std::vector<ColorRGBA> colors;
        for (const engine::DrawItem& item : items) colors.push_back(item.material->Color());
        return colors;
    }
};

TEST_F(PartOwner, FollowsItsNodeOrAParentToAnotherRenderer) {
    // This draw makes the part find the red renderer, so the next check passes only if the move
    // makes it look again.
    EXPECT_EQ(Drawn(), std::vector<ColorRGBA>{kRed});
    mirror.SetParent(&blue);
    EXPECT_EQ(Drawn(), std::vector<ColorRGBA>{kBlue}) << "the part's own node moved";
    mirror.SetParent(&cab);
    cab.SetParent(&blue);
    EXPECT_EQ(Drawn(), std::vector<ColorRGBA>{kBlue}) << "a parent without a renderer moved";
    cab.SetParent(nullptr);
    EXPECT_TRUE(Drawn().empty()) << "no composed renderer above it any more";
    // Puts two composed renderers above the mirror: the cab's one level up and the truck's two
    // levels up.
    Composed(cab, kGreen);
    cab.SetParent(&red);
    EXPECT_EQ(Drawn(), std::vector<ColorRGBA>{kGreen}) << "the nearest composed renderer wins";
}

TEST_F(PartOwner, LooksAgainWhenItsRendererGoesOrStopsBeingComposed) {
    Renderer& cabBody = Composed(cab, kGreen);
    mirror.SetParent(&red);
    mirror.SetParent(&cab);
    EXPECT_EQ(Drawn(), std::vector<ColorRGBA>{kGreen});
    // As a box the cab can be drawn itself, so red is counted instead of comparing the whole list.
    cabBody.mesh = PrimitiveMesh::Box;
    const std::vector<ColorRGBA> drawn = Drawn();
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), kRed), 1) << "the part is drawn with the truck's colour";
    Scene::DestroyImmediate(cabBody);
    EXPECT_EQ(Drawn(), std::vector<ColorRGBA>{kRed});
    Scene::DestroyImmediate(redBody);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(PartOwner, HiddenWhileItsRendererIsDisabledOrItsTruckInactive) {
    redBody.SetEnabled(false);
    EXPECT_TRUE(Drawn().empty()) << "renderer disabled";
    redBody.SetEnabled(true);
    EXPECT_EQ(Drawn(), std::vector<ColorRGBA>{kRed}) << "renderer enabled again";
    red.SetActive(false);
    EXPECT_TRUE(Drawn().empty()) << "truck inactive";
    red.SetActive(true);
    EXPECT_EQ(Drawn(), std::vector<ColorRGBA>{kRed}) << "truck active again";
}

TEST_F(PartOwner, ACopyBelongsToItsOwnRenderer) {
    Template blueprint("templates/Truck");
    Composed(blueprint.Root(), kGreen);
    blueprint.Root().CreateChild("cab").AddComponent<RendererPart>();
    // Asking here settles the template's part on the template's renderer before the copy is made.
    EXPECT_EQ(blueprint.Root().Child(0).GetComponent<RendererPart>()->Owner(),
              blueprint.Root().GetComponent<Renderer>());
    SceneNode& copy = Scene::Instantiate(blueprint);
    Renderer* copyBody = copy.GetComponent<Renderer>();
    copyBody->Materials()[0].SetColor(Material::PropertyToId("_Color"), kBlue);
    EXPECT_EQ(copy.Child(0).GetComponent<RendererPart>()->Owner(), copyBody);
    // The fixture's own part is still drawn in red, so colours are counted. The blue truck has no
    // part, so the one blue item must come from the copy.
    const std::vector<ColorRGBA> drawn = Drawn();
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), kBlue), 1) << "drawn with the copy's own material";
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), kGreen), 0);
}

}  // namespace
