// Material colours and renderer material lists.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogSink.h"
#include "engine/core/World.h"
#include "library/extensions/RendererExtensions.h"
#include "platform/Scene.h"

namespace {

namespace RE = RendererExtensions;

// Sets colours on materials of two shaders, which keep their colour under different property
// names, and swaps single materials in a renderer's list. The renderer tests share a fixture with
// a log capture, so that a refused index can be checked both by its error line and by the
// unchanged list.
constexpr ColorRGBA kRed{1, 0, 0, 1};

TEST(RendererExtensionsTest, SetColorPrefersTheBaseColour) {
    Material lit(MaterialShader::Lit);
    RE::SetColor(lit, kRed);
    EXPECT_EQ(lit.GetColor("_BaseColor"), kRed);
    Material standard(MaterialShader::Standard);
    RE::SetColor(standard, kRed);
    EXPECT_EQ(standard.GetColor("_Color"), kRed);
}

TEST(RendererExtensionsTest, ANamedColourIsSetOnlyWhereTheMaterialHasIt) {
    Material standard(MaterialShader::Standard, ColorRGBA{0, 0, 1, 1});
    RE::SetColor(standard, "_BaseColor", kRed);
    // This shader keeps its colour under another name, so the call had nothing to set and the
    // material is still blue.
    EXPECT_EQ(standard.Color(), (ColorRGBA{0, 0, 1, 1}));
    RE::SetColor(standard, RE::ColorProperty, kRed);
    EXPECT_EQ(standard.Color(), kRed);
    EXPECT_EQ(RE::BaseColorProperty, Material::PropertyToId("_BaseColor"));
}

class ChangeMaterialTest : public testing::TestWithParam<int> {
protected:
    // Two colours give the renderer two materials, so 0 and 1 are its valid indices.
    ChangeMaterialTest() { renderer.colors = {ColorRGBA{0, 0, 0, 1}, ColorRGBA{0, 1, 0, 1}}; }

    // Declared before the world, so it is made before it and destroyed after it.
    engine::LogCapture log;
    engine::World world;
    Renderer& renderer = Scene::CreateNode("truck").AddComponent<Renderer>();
};

TEST_F(ChangeMaterialTest, ReplacesTheMaterialAtTheIndex) {
    RE::ChangeMaterial(renderer, Material(MaterialShader::Lit, kRed), 1);
    ASSERT_EQ(renderer.Materials().size(), 2u);
    EXPECT_EQ(renderer.Materials()[1], Material(MaterialShader::Lit, kRed));
    EXPECT_EQ(renderer.Materials()[0].Color(), (ColorRGBA{0, 0, 0, 1}));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_P(ChangeMaterialTest, AnIndexOutsideTheMaterialsIsLoggedAndChangesNothing) {
    // A copy, since the list itself is what the call might change.
    std::vector<Material> before = renderer.Materials();
    RE::ChangeMaterial(renderer, Material(MaterialShader::Lit, kRed), GetParam());
    EXPECT_EQ(renderer.Materials(), before);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Renderer doesn't have a material at " +
                                                      std::to_string(GetParam())}));
}

// 2 is the first index past the end, and -1 checks the lower bound.
INSTANTIATE_TEST_SUITE_P(Indices, ChangeMaterialTest, testing::Values(2, 3, -1));

}  // namespace
