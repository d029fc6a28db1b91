// Pointer notifications, sliders, buttons, keys and the debug GUI, driven through the one
// input interface.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Gui.h"
#include "platform/Input.h"
#include "platform/Slider.h"
#include "tests/support/UIScene.h"

namespace {

using Journal = std::vector<std::string>;

// Writes every notification it gets as "name:Kind".
class Listener : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public DragHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler {
public:
    // The journal is borrowed, not owned. Listeners that share one write into the same list, so a
    // test can check the order of notifications across elements.
    Listener(Journal* journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    void OnPointerDown(const PointerEventData&) override { Note("Down"); }
    void OnPointerUp(const PointerEventData&) override { Note("Up"); }
    void OnPointerClick(const PointerEventData&) override { Note("Click"); }
    void OnDrag(const PointerEventData& e) override {
        // The casts cut toward zero, so a test should move the pointer by whole units; a delta of
        // 29.9 would be written as 29.
        Note("Drag " + std::to_string(static_cast<int>(e.delta.x)) + "," +
             std::to_string(static_cast<int>(e.delta.y)));
    }
    void OnPointerEnter(const PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(const PointerEventData&) override { Note("Exit"); }

private:
    void Note(const std::string& what) { _journal->push_back(_name + ":" + what); }
    Journal* _journal;
    std::string _name;
};

// On the screen `outer` spans 100 to 500 on both axes, `inner` 150 to 250, and `other` 600 to 800
// by 100 to 300. The points in the tests are chosen from these ranges.
class Pointer : public testing::Test {
protected:
    Pointer() {
        // `outer` handles everything; `inner` is a plain image on it, so notifications bubble up.
        Image& outer = scene.ImagePanel("outer", {100, 100}, {400, 400});
        outer.Node().AddComponent<Listener>(&journal, "outer");
        scene.ImagePanel("inner", {50, 50}, {100, 100}, true, &outer.Node());
        Image& other = scene.ImagePanel("other", {600, 100}, {200, 200});
        other.Node().AddComponent<Listener>(&journal, "other");
        // A frame runs before any input, so the rectangles are laid out when the first press looks
        // for its target.
        scene.world.Step(kFrame);
    }
    // Members are destroyed in reverse order, so the scene and its listeners go first while their
    // journal pointer is still valid. Keep this above `scene`.
    Journal journal;  // outlives the world
    UIScene scene;
};

TEST_F(Pointer, TapOnAChildBubblesToTheHandlingParent) {
    // The point lies on `inner`, which has no listener, so every entry comes from its parent. The
    // exit at the end comes with the release: a lifted touch is over nothing.
    scene.Tap({170, 170});
    EXPECT_EQ(journal, (Journal{"outer:Enter", "outer:Down", "outer:Up", "outer:Click", "outer:Exit"}));
}

TEST_F(Pointer, DragGoesToThePressedElementAndReleaseElsewhereIsNoClick) {
    scene.ui.Press({200, 200});
    scene.world.Step(kFrame);
    scene.ui.Move({230, 190});
    scene.world.Step(kFrame);
    // The delta counts from the previous position: 700 - 230 = 470 and 200 - 190 = 10. The drag
    // still goes to `outer`, where the press began, after the exit and enter that the move causes.
    scene.ui.Move({700, 200});  // over `other` now
    scene.world.Step(kFrame);
    // The up goes to the pressed `outer` although the pointer is over `other`, which gets just its
    // exit. Neither gets a click.
    scene.ui.Release();
    scene.world.Step(kFrame);
    EXPECT_EQ(journal, (Journal{"outer:Enter", "outer:Down", "outer:Drag 30,-10", "outer:Exit", "other:Enter",
                                "outer:Drag 470,10", "outer:Up", "other:Exit"}));
}

TEST_F(Pointer, NothingIsSentToHiddenOrBlockedElements) {
    scene.canvas.Node().FindChild("outer")->SetActive(false);
    scene.Tap({170, 170});
    EXPECT_TRUE(journal.empty());
    // The blocker is a later sibling of `other` and so lies on top of it. It has no handler, and
    // bubbling climbs to parents, not to siblings underneath, so the tap is lost.
    scene.ImagePanel("blocker", {0, 0}, {1080, 1920});
    scene.Tap({700, 200});
    EXPECT_TRUE(journal.empty());
}

TEST(Slider, PressAndDragSetTheValueAndNotify) {
    std::vector<float> heard;
    struct Ear {
        std::vector<float>* heard;
        void Heard(float v) { heard->push_back(v); }
    } ear{&heard};
    UIScene s;
    Image& track = s.ImagePanel("slider", {100, 100}, {400, 50});
    Slider& slider = track.Node().AddComponent<Slider>();
    // Declared after the scene and `ear`, the connection is destroyed before both.
    SignalConnection connection = slider.onValueChanged.Connect(&ear, &Ear::Heard);
    s.world.Step(kFrame);

    // The track runs from x 100 to 500, so the press gives (200 - 100) / 400 = 0.25.
    s.ui.Press({200, 120});  // a quarter along
    s.world.Step(kFrame);
    s.ui.Move({700, 120});  // beyond the end
    s.world.Step(kFrame);
    s.ui.Move({710, 120});  // still the end: no change, no notification
    s.world.Step(kFrame);
    s.ui.Release();
    s.world.Step(kFrame);
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 1.0f}));

    // The value is clamped to 0 and the change is notified, which is the third entry checked
    // below; the silent set to 0.5 adds none.
    slider.SetValue(-3);
    EXPECT_EQ(slider.Value(), 0);
    slider.SetValueWithoutNotify(0.5f);
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 1.0f, 0.0f}));

    slider.SetInteractable(false);
    // On an interactable slider this tap would give (400 - 100) / 400 = 0.75, so a value still at
    // 0.5 shows it was ignored.
    s.Tap({400, 120});
    EXPECT_EQ(slider.Value(), 0.5f) << "a slider that is not interactable ignores touches";
}

TEST(Button, ClicksWhileInteractable) {
    int clicks = 0;
    struct Counter {
        int* clicks;
        void Clicked() { ++*clicks; }
    } counter{&clicks};
    UIScene s;
    Button& button = s.ImagePanel("next", {400, 400}, {200, 100}).Node().AddComponent<Button>();
    SignalConnection connection = button.onClick.Connect(&counter, &Counter::Clicked);
    s.world.Step(kFrame);
    s.Tap({450, 450});
    EXPECT_EQ(clicks, 1);
    s.Tap({50, 50});
    EXPECT_EQ(clicks, 1) << "a tap beside it";
    button.SetInteractable(false);
    s.Tap({450, 450});
    EXPECT_EQ(clicks, 1);
}

TEST(Keys, GoDownForOneFrameAndStayHeld) {
    UIScene s;
    s.ui.KeyDown(Key::F1);
    s.world.Step(kFrame);
    EXPECT_TRUE(Input::GetKeyDown(Key::F1));
    EXPECT_TRUE(Input::GetKey(Key::F1));
    // No key event arrives before this frame, so the down edge is gone while the key stays held.
    s.world.Step(kFrame);
    EXPECT_FALSE(Input::GetKeyDown(Key::F1));
    EXPECT_TRUE(Input::GetKey(Key::F1));
    s.ui.KeyUp(Key::F1);
    s.world.Step(kFrame);
    EXPECT_TRUE(Input::GetKeyUp(Key::F1));
    EXPECT_FALSE(Input::GetKey(Key::F1));
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
}

TEST(Keys, PointerStateIsThatOfTheFrame) {
    UIScene s;
    s.ui.Press({10, 20});
    EXPECT_FALSE(Input::IsPointerDown()) << "applied in the next input phase";
    s.world.Step(kFrame);
    EXPECT_TRUE(Input::IsPointerDown());
    EXPECT_EQ(Input::PointerPosition(), (Vec2{10, 20}));
    s.ui.Release();
    s.world.Step(kFrame);
    EXPECT_FALSE(Input::IsPointerDown());
}

// A watch list like the one of the debug overlay: a square that opens it, then one row.
class Overlay : public Component, public GuiDrawer {
public:
    bool open = false;
    // Registration follows the enabled state, so deactivating the node also takes its drawing off
    // the screen.
    void Enabled() override { Gui::AddDrawer(*this); }
    void Disabled() override { Gui::RemoveDrawer(*this); }
    void DrawGui() override {
        // The toggle comes before the check of `open`, so the pass that answers the tap already
        // draws the row.
        if (Gui::Button({1080 - 63, 0, 63, 63}, GuiTexture::Black)) open = !open;
        if (!open) return;
        GuiStyle style = GuiStyle::DefaultLabel();
        style.fontSize = 24;
        Gui::BeginHorizontal();
        Gui::Label("Money", style, 144, 72);
        Gui::Label("120", style, 144, 72);
        Gui::EndHorizontal();
    }
};

TEST(DebugGui, ButtonsAnswerTapsAndLabelsAreLaidOutInRows) {
    UIScene s;
    Overlay& overlay = Scene::CreateNode("overlay").AddComponent<Overlay>();
    s.world.Step(kFrame);
    ASSERT_EQ(s.ui.GetGui().Commands().size(), 1u);

    // With a screen 1920 high, y 1900 is 20 below the top, inside the square's 0 to 63; x 1050 is
    // inside 1017 to 1080.
    s.Tap({1050, 1900});  // top-right corner: y counts from the bottom on the screen
    EXPECT_TRUE(overlay.open);
    auto commands = s.ui.GetGui().Commands();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].kind, engine::GuiPass::CommandKind::Button);
    EXPECT_EQ(commands[0].rect, (Rect{1017, 0, 63, 63}));
    EXPECT_EQ(commands[1].text, "Money");
    EXPECT_EQ(commands[1].rect, (Rect{4, 2, 144, 72}));
    EXPECT_EQ(commands[2].text, "120");
    // The first label ends at 4 + 144 = 148. The margins of 4 on both sides of the gap add up
    // instead of merging, so the second starts at 156.
    EXPECT_EQ(commands[2].rect, (Rect{4 + 144 + 4 + 4, 2, 144, 72}));
    EXPECT_EQ(commands[2].style.fontSize, 24);

    // Same height as the square but left of it; a hit would have toggled the list shut.
    s.Tap({500, 1900});
    EXPECT_TRUE(overlay.open) << "a tap beside the square";
    overlay.Node().SetActive(false);
    s.world.Step(kFrame);
    EXPECT_TRUE(s.ui.GetGui().Commands().empty());
}

}  // namespace
