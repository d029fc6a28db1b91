// The UI hit test: every element under a point, topmost first, only active ones that block touches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/CanvasScaler.h"
#include "platform/UI.h"
#include "tests/support/UIScene.h"

namespace {

std::vector<std::string> HitsAt(Vec2 p) {
    std::vector<RaycastResult> results;
    PointerEventData data;
    data.position = p;
    UI::RaycastAll(data, results);
    std::vector<std::string> names;
    for (const RaycastResult& r : results) names.push_back(r.node->Name());
    return names;
}

class HitTest : public testing::Test {
protected:
    HitTest() {
        // The background fills the screen; the panel lies over its middle; a button sits on the
        // panel (at 300, 500 on the screen); a label over the button blocks nothing; a tooltip
        // over both is hidden.
        scene.ImagePanel("background", {0, 0}, {1080, 1920});
        SceneNode& panel = scene.ImagePanel("panel", {200, 400}, {600, 800}).Node();
        scene.ImagePanel("button", {100, 100}, {200, 100}, true, &panel);
        scene.ImagePanel("label", {100, 100}, {200, 100}, false, &panel);
        scene.ImagePanel("tooltip", {50, 50}, {400, 400}, true, &panel).Node().SetActive(false);
        scene.world.Step(kFrame);
    }
    UIScene scene;
};

TEST_F(HitTest, ListsEveryElementUnderThePointTopmostFirst) {
    struct Case {
        Vec2 point;
        std::vector<std::string> hits;
    };
    const Case cases[] = {
        {{50, 50}, {"background"}},
        {{700, 1100}, {"panel", "background"}},
        {{350, 550}, {"button", "panel", "background"}},  // the label blocks nothing; the tooltip is hidden
        {{300, 500}, {"button", "panel", "background"}},  // on the button's corner
        {{1079, 1919}, {"background"}},
        {{-1, 100}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(HitsAt(c.point), c.hits) << c.point.x << "," << c.point.y;
}

TEST_F(HitTest, HiddenOrDisabledElementsAreNotHit) {
    SceneNode* panel = scene.canvas.Node().FindChild("panel");
    panel->FindChild("button")->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(HitsAt({350, 550}), (std::vector<std::string>{"panel", "background"}));
    panel->SetActive(false);
    EXPECT_EQ(HitsAt({350, 550}), std::vector<std::string>{"background"});
    scene.canvas.Node().SetActive(false);
    EXPECT_TRUE(HitsAt({350, 550}).empty());
}

TEST_F(HitTest, AHigherSortingOrderCanvasIsHitFirst) {
    Canvas& overlay = Scene::CreateNode("Overlay").AddComponent<Canvas>();
    overlay.sortingOrder = 5;
    scene.ImagePanel("fade", {0, 0}, {1080, 1920}, true, &overlay.Node());
    scene.canvas.sortingOrder = 1;
    EXPECT_EQ(HitsAt({700, 1100}), (std::vector<std::string>{"fade", "panel", "background"}));
    overlay.sortingOrder = 0;
    EXPECT_EQ(HitsAt({700, 1100}), (std::vector<std::string>{"panel", "background", "fade"}));
}

TEST_F(HitTest, ResultsNameTheirGraphicAndOrder) {
    std::vector<RaycastResult> results;
    PointerEventData data;
    data.position = {350, 550};
    UI::RaycastAll(data, results);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].graphic.Get(), results[0].node->GetComponent<Image>());
    EXPECT_GT(results[0].depth, results[1].depth);
    EXPECT_EQ(results[0].screenPosition, (Vec2{350, 550}));
}

// The layout is taken once per frame and the graphics are found once: what moves them on
// screen, in the tree or in scale must still be what the next raycast sees.
TEST_F(HitTest, TheLayoutFollowsEachFrameAndEveryChangeOfTheTree) {
    using Names = std::vector<std::string>;
    SceneNode* panel = scene.canvas.Node().FindChild("panel");
    SceneNode* button = panel->FindChild("button");
    button->GetComponent<UIRect>()->anchoredPosition = {0, 0};
    scene.world.Step(kFrame);
    EXPECT_EQ(HitsAt({250, 450}), (Names{"button", "panel", "background"})) << "moved in the last frame";

    button->SetParent(&scene.canvas.Node());
    EXPECT_EQ(HitsAt({50, 50}), (Names{"button", "background"})) << "now laid out in the canvas";
    SceneNode& outside = Scene::CreateNode("sticker");
    UIScene::Place(outside, {900, 1700}, {100, 100}).Node().AddComponent<Image>();
    scene.world.Step(kFrame);
    EXPECT_EQ(HitsAt({950, 1750}), Names{"background"}) << "outside any canvas";
    outside.SetParent(panel, false);
    EXPECT_EQ(HitsAt({1150, 2150}), Names{"sticker"}) << "moved into the panel";
    outside.GetComponent<UIRect>()->anchoredPosition = {10, 10};
    scene.world.Step(kFrame);
    EXPECT_EQ(HitsAt({250, 450}), (Names{"sticker", "panel", "background"}));

    Scene::DestroyImmediate(*button->GetComponent<UIRect>());
    EXPECT_EQ(HitsAt({50, 50}), Names{"background"}) << "a graphic without a rectangle is never hit";

    CanvasScaler& scaler = scene.canvas.Node().AddComponent<CanvasScaler>();
    scaler.uiScaleMode = UIScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 0.5f;
    scaler.SetEnabled(false);
    scaler.SetEnabled(true);
    EXPECT_EQ(HitsAt({125, 225}), (Names{"sticker", "panel", "background"})) << "half the size on screen";

    panel->GetComponent<UIRect>()->anchoredPosition = {300, 400};
    scene.world.Step(kFrame);
    EXPECT_EQ(HitsAt({165, 215}), (Names{"sticker", "panel", "background"}))
        << "the panel moved, and what is laid out in it with it";
    EXPECT_EQ(HitsAt({125, 225}), Names{"background"});
}

}  // namespace
