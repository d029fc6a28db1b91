// The watch list: its square, its rows and their texts, as the debug GUI's commands show them.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/LogSink.h"
#include "engine/core/World.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/UISystem.h"
#include "library/debug/GUIDebugger.h"
#include "platform/Screen.h"

namespace {

using Kind = engine::GuiPass::CommandKind;

// Its stream operator is what custom rows use for their text: Crate{7} shows as "Crate #7".
struct Crate {
    int id;
    friend std::ostream& operator<<(std::ostream& out, const Crate& c) { return out << "Crate #" << c.id; }
};

// Reads the watch list back as the draw commands of the latest GUI pass. The settings record goes
// into the store before any test body asks for the debugger, so the debugger can find it. Tests
// add rows with getters, tap the square to open the list, and step the world to draw again.
class GUIDebuggerTest : public testing::Test {
protected:
    GUIDebuggerTest() {
        auto settings = std::make_unique<GUIDebugSettings>();
        settings->guiItemHeight = 40;
        settings->guiItemWidth = 200;
        settings->guiStyle.fontSize = 30;
        // Four different numbers, so that two swapped sides would show in the margin check on the
        // drawn label.
        settings->guiStyle.margin = {1, 2, 3, 4};
        resources.Add(std::move(settings), GUIDebugSettings::ResourcePath);
    }

    // A tap on the square in the top right corner (the UI takes bottom-left screen points).
    void TapSquare() {
        // The point lies half a square in from the right edge and 10 below the top. Drawn
        // rectangles count y from the top, while taps count it from the bottom, hence Height - 10.
        Vec2 point{static_cast<float>(Screen::Width() - GUIDebugger::Size / 2),
                   static_cast<float>(Screen::Height() - 10)};
        ui.Press(point);
        ui.Release();
        // The press and release take effect in this step's pass. Commands() therefore already
        // shows the opened or closed list when TapSquare returns.
        world.Step(1.0f / 60);
    }
    // A view of the GUI's own commands, not a copy, so fetch it again after each step.
    std::span<const engine::GuiPass::Command> Commands() { return ui.GetGui().Commands(); }
    // Leaves out the square, which is a button, so the result alternates between row name and row
    // value.
    std::vector<std::string> Labels() {
        std::vector<std::string> texts;
        for (const auto& c : Commands())
            if (c.kind == Kind::Label) texts.push_back(c.text);
        return texts;
    }

    // Declared before world, so it also catches errors logged while the world is set up or torn
    // down.
    engine::LogCapture log;
    engine::World world;
    engine::ResourceStore& resources = world.AddSystem<engine::ResourceStore>();
    engine::UISystem& ui = world.AddSystem<engine::UISystem>();
};

TEST_F(GUIDebuggerTest, TakesItsSizesAndStyleFromTheSettingsRecord) {
    GUIDebugger& debugger = GUIDebugger::Instance();
    EXPECT_EQ(debugger.Node().Name(), "T");
    EXPECT_EQ(debugger.LayoutOptions(), (GUILayoutOptions{40, 200}));
    EXPECT_EQ(debugger.Settings().guiStyle.fontSize, 30);
    EXPECT_TRUE(log.Errors().empty());
}

TEST(GUIDebuggerDefaultsTest, WithoutASettingsRecordTheDefaultsApply) {
    engine::LogCapture log;
    engine::World world;
    // The store is there but holds no record, so the debugger must fall back to its defaults.
    world.AddSystem<engine::ResourceStore>();
    GUIDebugger& debugger = GUIDebugger::Instance();
    EXPECT_EQ(debugger.LayoutOptions(), (GUILayoutOptions{72, 144}));
    EXPECT_EQ(debugger.Settings().guiStyle.fontSize, 24);
    // The whole list is compared, so the missing record must be reported exactly once and nothing
    // else may be logged.
    EXPECT_EQ(
        log.Errors(),
        (std::vector<std::string>{
            "GUIDebugger: no settings record \"settings/GUIDebugSettings\"; the watch list uses the default sizes and style"}));
}

TEST_F(GUIDebuggerTest, ClosedItDrawsOnlyTheSquareAndAsksNoGetter) {
    int asked = 0;
    GUIDebugger::Instance().AddInt("Boxes", [&] { return ++asked; });
    world.Step(1.0f / 60);
    ASSERT_EQ(Commands().size(), 1u);
    const auto& square = Commands()[0];
    EXPECT_EQ(square.kind, Kind::Button);
    EXPECT_EQ(square.texture, GuiTexture::Black);
    // The square is 63 by 63, flush with the top right corner: x starts at the width minus 63, and
    // y = 0 is the top edge.
    EXPECT_EQ(square.rect, (Rect{static_cast<float>(Screen::Width() - 63), 0, 63, 63}));
    EXPECT_EQ(asked, 0);
}

TEST_F(GUIDebuggerTest, OpenWithoutRowsItStillDrawsOnlyTheSquare) {
    GUIDebugger& debugger = GUIDebugger::Instance();
    TapSquare();
    // The command count is the same as when closed, so the flag is the only sign that the tap
    // worked.
    EXPECT_TRUE(debugger.IsOpened());
    EXPECT_EQ(Commands().size(), 1u);
}

TEST_F(GUIDebuggerTest, OpenItDrawsEveryRowInIdOrderAskingEachGetterOncePerPass) {
    GUIDebugger& debugger = GUIDebugger::Instance();
    int asked = 0;
    debugger.AddInt("Boxes", [&] { return ++asked; });
    debugger.AddFloat("Speed", [] { return 1.5f; });
    // The pass that handles the tap draws the rows too, so the getter has been asked once and
    // shows 1. The next step shows 2.
    TapSquare();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Boxes", "1", "Speed", "1.5"}));
    world.Step(1.0f / 60);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Boxes", "2", "Speed", "1.5"}));
    EXPECT_EQ(asked, 2);

    // Command 0 is the square, 1 the first row's name and 2 its value.
    const auto& label = Commands()[1];
    EXPECT_EQ(label.rect.width, 200);
    EXPECT_EQ(label.rect.height, 40);
    EXPECT_EQ(label.style.fontSize, 30);
    EXPECT_EQ(label.style.margin, (RectOffset{1, 2, 3, 4}));
    EXPECT_EQ(Commands()[2].rect.y, Commands()[1].rect.y);  // both cells in one row

    // The pass that handles the closing tap draws no rows, so the count stays at 2.
    TapSquare();
    EXPECT_FALSE(debugger.IsOpened());
    EXPECT_EQ(Commands().size(), 1u);
    EXPECT_EQ(asked, 2);
}

TEST_F(GUIDebuggerTest, IdsAreNeverGivenTwiceAndUnknownOnesAreIgnored) {
    GUIDebugger& debugger = GUIDebugger::Instance();
    int first = debugger.AddBool("a", [] { return true; });
    int second = debugger.AddString("b", [] { return std::string("x"); });
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    debugger.Remove(42);
    EXPECT_EQ(debugger.DebugValues().size(), 2u);
    TapSquare();
    // Clear drops the rows and closes the list as well.
    debugger.Clear();
    EXPECT_FALSE(debugger.IsOpened());
    EXPECT_TRUE(debugger.DebugValues().empty());
    int third = debugger.AddInt("c", [] { return 0; });
    // Numbering goes on after Clear instead of starting again at 0. An id kept from before, such
    // as first, can therefore never remove a newer row, as the next call shows.
    EXPECT_EQ(third, 2);
    debugger.Remove(first);
    EXPECT_EQ(debugger.DebugValues().size(), 1u);
}

TEST_F(GUIDebuggerTest, AGetterMayRemoveItsOwnRowWhileItDraws) {
    GUIDebugger& debugger = GUIDebugger::Instance();
    // Captured by reference, because the id is known only when AddInt returns. That is early
    // enough, since a closed list asks no getter.
    int once = -1;
    once = debugger.AddInt("once", [&] {
        debugger.Remove(once);
        return 7;
    });
    debugger.AddInt("after", [] { return 8; });
    // The row removes itself while the list is being drawn. That pass must still show its 7 and
    // must not skip the row behind it; the row is gone only in the next pass.
    TapSquare();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"once", "7", "after", "8"}));
    world.Step(1.0f / 60);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"after", "8"}));
}

// Rows are built here without a debugger or world, so only the conversion from value to text is
// tested.
TEST(GUIRowTextTest, EachRowTypeShowsItsValue) {
    GUILayoutOptions options;
    GUIStyleSettings style;
    auto text = [](const auto& row) {
        std::string t;
        row.GetValue(t);
        return t;
    };
    EXPECT_EQ(text(BoolGUI(
                  "", [] { return true; }, options, style)),
              "True");
    EXPECT_EQ(text(BoolGUI(
                  "", [] { return false; }, options, style)),
              "False");
    EXPECT_EQ(text(IntGUI(
                  "", [] { return -42; }, options, style)),
              "-42");
    // The shortest text that reads back is used, so 0.1f is not spelled out as 0.100000001, and
    // -2.0f below loses its ".0".
    EXPECT_EQ(text(FloatGUI(
                  "", [] { return 0.1f; }, options, style)),
              "0.1");
    EXPECT_EQ(text(FloatGUI(
                  "", [] { return -2.0f; }, options, style)),
              "-2");
    EXPECT_EQ(text(StringGUI(
                  "", [] { return std::string("Level 3"); }, options, style)),
              "Level 3");
    EXPECT_EQ(text(Vector2GUI(
                  "",
                  [] {
                      return Vec2{3, 0.5f};
                  },
                  options, style)),
              "X:3 Y:0.5");
    // Each component is written like a single float, so whole numbers and fractions mix freely in
    // one text.
    EXPECT_EQ(text(Vector3GUI(
                  "",
                  [] {
                      return Vec3{1.5f, -2, 0.25f};
                  },
                  options, style)),
              "X:1.5 Y:-2 Z:0.25");
    EXPECT_EQ(text(GenericGUI<Crate>(
                  "", [] { return Crate{7}; }, options, style)),
              "Crate #7");
}

TEST_F(GUIDebuggerTest, CustomRowsUseTheValuesOwnText) {
    GUIDebugger& debugger = GUIDebugger::Instance();
    debugger.AddCustom<Crate>("Held", [] { return Crate{3}; });
    TapSquare();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Held", "Crate #3"}));
}

}  // namespace
