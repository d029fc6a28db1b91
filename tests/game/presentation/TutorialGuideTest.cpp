// The tutorial's guide as the player sees it: the step's line, the outline on its pad, and an
// arrow at the screen's edge for a pad out of sight, placed with the real camera.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/camera/ScreenSize.h"
#include "game/feedback/ScalePunch.h"
#include "game/framework/LevelState.h"
#include "game/presentation/ScreenBox.h"
#include "game/presentation/TutorialGuide.h"
#include "game/presentation/TutorialManager.h"
#include "platform/Physics.h"
#include "platform/PrefsStore.h"
#include "tests/game/presentation/PresentationWorld.h"

namespace {

// One point and what the box should say of it. `edge` is read only for a point that is not shown,
// so the shown cases leave it empty.
struct EdgeCase {
    std::string name;
    Vec3 point;  // on the screen, z the depth
    bool shown;
    Vec2 edge;  // where the arrow stands when it is not shown
};
void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenEdge : public testing::TestWithParam<EdgeCase> {};

// A 100 x 200 box from (10, 20): its centre is (60, 120).
TEST_P(ScreenEdge, PointsFromTheEdgeOnTheLineFromTheCentre) {
    const EdgeCase& c = GetParam();
    // The box takes left, right, bottom, top, so it reaches 50 to each side of its centre and 100
    // up and down.
    const ScreenBox box{10, 110, 20, 220};
    EXPECT_EQ(box.Shows(c.point), c.shown);
    if (c.shown) return;
    const Vec2 edge = box.EdgeTowards(c.point);
    EXPECT_NEAR(edge.x, c.edge.x, 1e-3f);
    EXPECT_NEAR(edge.y, c.edge.y, 1e-3f);
}

// The offset from the centre is shrunk until it meets a side. AboveAndLeft is (-50, 400) from (60,
// 120); scaled by 100/400 it becomes (-12.5, 100), which gives (47.5, 220). A point behind the
// camera has its offset mirrored first: (100, 0) turns into (-100, 0) and lands on the left side
// at (10, 120). A point exactly on the border counts as shown.
INSTANTIATE_TEST_SUITE_P(Points, ScreenEdge,
                         testing::Values(EdgeCase{"Inside", {60, 150, 5}, true, {}},
                                         EdgeCase{"OnTheEdge", {110, 220, 5}, true, {}},
                                         EdgeCase{"FarRight", {560, 120, 5}, false, {110, 120}},
                                         EdgeCase{"AboveAndLeft", {10, 520, 5}, false, {47.5f, 220}},
                                         EdgeCase{"BelowTheCorner", {160, -80, 5}, false, {110, 20}},
                                         EdgeCase{
                                             "BehindTheCameraOnTheRight", {160, 120, -5}, false, {10, 120}}),
                         [](const testing::TestParamInfo<EdgeCase>& p) { return p.param.name; });

// A camera high over the yard looking down at 45 degrees, two trigger steps: the first right
// in front of it, the second far off to the right.
struct GuideScene : PresentationWorld {
    TutorialManager* manager = nullptr;
    TutorialGuide* guide = nullptr;
    TextLabel* line = nullptr;
    SceneNode* plate = nullptr;
    SceneNode* arrow = nullptr;
    SceneNode* outline = nullptr;
    SceneNode* markers[2] = {};

    // Builds the level first and the guide over it, then runs two frames so that both have settled
    // before a test looks at them. `completedLevels` is stored before the manager exists, since it
    // decides whether the tutorial stays.
    explicit GuideScene(int completedLevels = 0) {
        // The pixel checks below count on this size: 540 wide and 960 high.
        engine::SetScreenSize(540, 960);
        PrefsStore::SetInt(LevelState::PrefsLevelKey, completedLevels);
        Camera* camera = Camera::Main();
        // Ten up and ten back at 45 degrees, the view's centre line meets the ground at the
        // origin, so the first pad at z = 2 stands near the middle of the screen.
        camera->Node().SetPositionAndRotation({0, 10, -10}, Quat::Euler({45, 0, 0}));

        SceneNode& level = Scene::CreateNode("Level");
        // Kept inactive while the steps are added, so the manager comes alive with its whole list.
        level.SetActive(false);
        manager = &level.AddComponent<TutorialManager>();
        const Vec3 places[] = {{0, 0, 2}, {40, 0, 2}};
        const char* texts[] = {"Open the machine", "Load the truck"};
        for (int i = 0; i < 2; ++i) {
            SceneNode& node = Scene::CreateNode("step" + std::to_string(i), &level);
            node.SetPosition(places[i]);
            BoxCollider& pad = node.AddComponent<BoxCollider>();
            pad.isTrigger = true;
            // The outline is checked against this size: 3 wide and 2 deep, plus the margin.
            pad.size = {3, 1, 2};
            SceneNode& icon = Scene::CreateNode("icon", &node);
            icon.SetActive(false);
            TutorialObject& step = node.AddComponent<TutorialObject>();
            step.tutorialIcon = &icon;
            step.tutorialIndex = i;
            step.tutorialText = texts[i];
            manager->tutorialObjects.push_back(&step);
            markers[i] = &node;
        }
        level.SetActive(true);

        SceneNode& ui = Scene::CreateNode("Guide", &UICanvas().Node());
        plate = &Scene::CreateNode("Plate", &ui);
        line = &Scene::CreateNode("Line", plate).AddComponent<TextLabel>();
        // The arrow and the outline are nodes of the world, not children of the canvas: their
        // positions compare directly with the markers' and need the camera to become screen
        // points.
        arrow = &Scene::CreateNode("Arrow");
        outline = &Scene::CreateNode("Outline");
        SceneNode& frame = Scene::CreateNode("Frame", outline);
        // The punch works on the child frame, while the tests read the pad's size from the outline
        // node itself.
        outline->AddComponent<ScalePunch>().model = &frame;
        guide = &ui.AddComponent<TutorialGuide>();
        guide->line = line;
        guide->linePlate = plate;
        guide->arrow = arrow;
        guide->highlight = outline;
        Step(2);
    }
    Vec3 OnScreen(Vec3 world) { return Camera::Main()->WorldToScreenPoint(world); }
};

TEST(TutorialGuide, SaysTheStepAndOutlinesItsPadWhileItIsInSight) {
    GuideScene scene;
    EXPECT_TRUE(scene.plate->ActiveSelf());
    EXPECT_EQ(scene.line->Text(), "Open the machine");
    EXPECT_TRUE(scene.outline->ActiveSelf());
    EXPECT_NEAR(Distance(scene.outline->Position(), scene.markers[0]->Position()), 0, 1e-4f);
    // The margin is added on both sides, hence twice.
    EXPECT_NEAR(scene.outline->LocalScale().x, 3 + 2 * scene.guide->padMargin, 1e-4f)
        << "the pad's width and a margin";
    EXPECT_NEAR(scene.outline->LocalScale().z, 2 + 2 * scene.guide->padMargin, 1e-4f);
    EXPECT_FALSE(scene.arrow->ActiveSelf()) << "the pad is on the screen: no arrow";
}

TEST(TutorialGuide, APadOutOfSightGetsAnArrowAtTheEdgePointingAtIt) {
    GuideScene scene;
    // This scene has no player to walk onto a pad, so the step is completed by starting the
    // manager's routine directly. The 0.4 seconds are 24 frames, enough for the routine's quarter
    // second.
    scene.manager->StartRoutine(scene.manager->IncreaseTutorialIndexRoutine(0));
    scene.Seconds(0.4f);
    ASSERT_EQ(scene.manager->GetTutorialIndex(), 1);
    EXPECT_EQ(scene.line->Text(), "Load the truck");
    ASSERT_TRUE(scene.arrow->ActiveSelf());
    const Vec3 at = scene.OnScreen(scene.arrow->Position());
    // The tolerance is 6% of the width, about 32 pixels.
    EXPECT_NEAR(at.x, 540 * (1 - scene.guide->edgeMargin), 540 * 0.06f) << "at the right edge";
    // Both rows are fractions of the screen's height, and y grows upwards.
    EXPECT_GT(at.y, 960 * scene.guide->bottomRow);
    EXPECT_LT(at.y, 960 * scene.guide->topRow) << "under the HUD band";
    Vec3 towards = scene.markers[1]->Position() - scene.arrow->Position();
    // Only the heading over the ground is compared; a dot product above 0.99 allows about 8
    // degrees.
    towards.y = 0;
    EXPECT_GT(Dot(scene.arrow->Forward(), towards.Normalized()), 0.99f) << "it points at the pad";

    // The pad comes into sight: the arrow goes.
    Camera::Main()->Node().SetPosition({40, 10, -10});
    // Moved 40 to the right, the camera sees the second pad just as it saw the first one from its
    // starting place.
    scene.Step(2);
    EXPECT_FALSE(scene.arrow->ActiveSelf());
}

TEST(TutorialGuide, ShowsNothingOnceFinishedOrOnALevelWithoutATutorial) {
    {
        // The inner scope ends this world before `later` begins its own.
        GuideScene scene;
        // Each pass completes one step and waits for it, because the routine is given the index of
        // the step it finishes.
        for (int step = 0; step < 2; ++step) {
            scene.manager->StartRoutine(scene.manager->IncreaseTutorialIndexRoutine(step));
            scene.Seconds(0.4f);
        }
        ASSERT_TRUE(scene.manager->IsFinished());
        EXPECT_FALSE(scene.plate->ActiveSelf());
        EXPECT_FALSE(scene.arrow->ActiveSelf());
        EXPECT_FALSE(scene.outline->ActiveSelf());
    }
    GuideScene later(1);  // the manager removes itself on the second level
    EXPECT_FALSE(later.plate->ActiveSelf());
    EXPECT_FALSE(later.outline->ActiveSelf());
}

}  // namespace
