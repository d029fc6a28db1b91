// The input panel turns pointer notifications on it into events in reference pixels.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/ScreenSize.h"
#include "library/input/InputPanel.h"
#include "platform/Button.h"
#include "tests/support/UIScene.h"

namespace {

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// A panel over a button, both covering the screen. The fixture listens to every event of the panel
// and keeps their order in `journal`, while `clicks` counts the touches that get through to the
// button.
class InputPanelTest : public testing::Test {
protected:
    InputPanelTest() {
        // A button behind the panel, covering the whole screen as the panel does.
        Image& behind = scene.ImagePanel("behind", {0, 0}, {1080, 1920});
        behindClicks = behind.Node().AddComponent<Button>().onClick.Connect(this, &InputPanelTest::Clicked);
        // Added after the button, so it lies in front and is the first to meet a touch.
        SceneNode& surface = scene.Panel("input panel", {0, 0}, {1080, 1920});
        surface.AddComponent<Image>();
        panel = &surface.AddComponent<InputPanel>();
        Listen();
    }

    void Clicked() { ++clicks; }
    void Note(std::string what) { journal.push_back(std::move(what)); }
    // Points and drag deltas go into the one `positions` list, in the order they arrive. Only the
    // down and drag events keep their full record, so a whole gesture leaves two entries in
    // `records`.
    void Listen() {
        panel->OnPointDownPosition.Add([this](Vec2 p) {
            Note("down position");
            positions.push_back(p);
        });
        panel->OnPointerDownEvent.Add([this] { Note("down"); });
        panel->OnPointerDownFullInfo.Add([this](const PointerEventData& d) {
            Note("down info");
            records.push_back(d);
        });
        panel->OnDragDelta.Add([this](Vec2 d) {
            Note("drag delta");
            positions.push_back(d);
        });
        panel->OnDragPosition.Add([this](Vec2 p) {
            Note("drag position");
            positions.push_back(p);
        });
        panel->OnDragFullInfo.Add([this](const PointerEventData& d) {
            Note("drag info");
            records.push_back(d);
        });
        panel->OnPointerUpPosition.Add([this](Vec2 p) {
            Note("up position");
            positions.push_back(p);
        });
        panel->OnPointerUpEvent.Add([this] { Note("up"); });
        panel->OnPointerUpFullInfo.Add([this](const PointerEventData&) { Note("up info"); });
        panel->OnPointerExitPosition.Add([this](Vec2 p) {
            Note("exit position");
            positions.push_back(p);
        });
        panel->OnPointerExitEvent.Add([this] { Note("exit"); });
        panel->OnPointerExitFullInfo.Add([this](const PointerEventData&) { Note("exit info"); });
    }

    std::vector<std::string> journal;
    std::vector<Vec2> positions;
    std::vector<PointerEventData> records;
    int clicks = 0;
    // Declared after the lists, so it is destroyed before them and the handlers never outlive what
    // they write to.
    UIScene scene;
    InputPanel* panel = nullptr;
    SignalConnection behindClicks;
};

TEST_F(InputPanelTest, ReportsAGestureInReferencePixelsInOrder) {
    scene.ui.Press({540, 400});
    scene.world.Step(kFrame);
    scene.ui.Move({600, 430});
    scene.world.Step(kFrame);
    // Letting go ends the touch on the panel as well, so the exit events follow the up events.
    scene.ui.Release();
    scene.world.Step(kFrame);

    EXPECT_EQ(journal, (std::vector<std::string>{"down position", "down", "down info", "drag delta",
                                                 "drag position", "drag info", "up position", "up", "up info",
                                                 "exit position", "exit", "exit info"}));
    // Reference pixels for each screen pixel, about 1.42: the press at x = 540 is reported as 768.
    // The drag delta is scaled the same way, 60 becoming about 85.3.
    constexpr float k = 1536.0f / 1080.0f;
    ASSERT_EQ(positions.size(), 5u);
    ExpectNear(positions[0], Vec2{768, 400 * k});
    ExpectNear(positions[1], Vec2{60 * k, 30 * k});
    ExpectNear(positions[2], Vec2{600 * k, 430 * k});
    ExpectNear(positions[3], Vec2{600 * k, 430 * k});
    ExpectNear(positions[4], Vec2{600 * k, 430 * k});
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].position, (Vec2{540, 400}));  // the raw record, in screen pixels
    EXPECT_EQ(records[1].delta, (Vec2{60, 30}));
    EXPECT_EQ(clicks, 0);  // the panel caught it
}

TEST_F(InputPanelTest, DisabledItStaysQuietAndLetsTouchesThrough) {
    // The touch must fall through to the button behind, which counts one click. Once the panel is
    // enabled again it catches the same tap and the count stays at 1.
    panel->Disable();
    scene.Tap({200, 200});
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(clicks, 1);

    panel->Enable();
    scene.Tap({200, 200});
    EXPECT_EQ(journal.front(), "down position");
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputPanelTest, ATouchThatWasDownWhenItWasDisabledIsNotReported) {
    scene.ui.Press({300, 300});
    scene.world.Step(kFrame);
    // Drops the events of the press, so anything in the journal afterwards was reported after the
    // panel was disabled.
    journal.clear();
    panel->Disable();
    scene.ui.Move({350, 300});
    scene.ui.Release();
    scene.world.Step(kFrame);
    EXPECT_TRUE(journal.empty());
}

TEST(InputPanelScaleTest, TheScreenIsAlways1536ReferencePixelsWide) {
    // The factor is 1536 divided by the width: at 768 it is 2, so 540 becomes 1080; at 2160 it is
    // 0.711, so 100 becomes 71.11.
    for (auto [width, x, expected] : {std::tuple{1080, 540.0f, 768.0f}, std::tuple{1536, 540.0f, 540.0f},
                                      std::tuple{768, 540.0f, 1080.0f}, std::tuple{2160, 100.0f, 71.1111f}}) {
        engine::SetScreenSize(width, 1920);
        EXPECT_NEAR(InputPanel::ToReferencePixels({x, 0}).x, expected, 1e-3f) << "width " << width;
    }
    // The screen size is shared by all tests in the process, so the default is put back for those
    // that follow.
    engine::SetScreenSize(engine::kDefaultScreenWidth, engine::kDefaultScreenHeight);
}

TEST(InputPanelSingletonTest, IsFoundOrMadeOnANodeNamedT) {
    UIScene scene;
    // The scene has no input panel yet, so this call makes one, on a bare node without an image.
    // The later call must return that same panel and not a second one.
    InputPanel& made = InputPanel::Instance();
    EXPECT_EQ(made.Node().Name(), "T");
    EXPECT_EQ(made.InputImage(), nullptr);
    EXPECT_EQ(&InputPanel::Instance(), &made);
}

}  // namespace
