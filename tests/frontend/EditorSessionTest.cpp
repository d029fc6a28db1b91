// The level editor driven as a person drives it: Xvfb gives the display, the X server's test
// extension moves the mouse and types, the editor hears it through SDL like any other input.
// Where to point is read from what the editor shows (the camera, the gizmo, the inspector's
// rows), never from stored coordinates.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "app/edit_view/MoveGizmo.h"
#include "app/edit_view/PreviewWorld.h"
#include "app/edit_window/EditorWindow.h"
#include "app/editor/AuthoredNode.h"
#include "platform/Camera.h"
#include "platform/SceneNode.h"
#include "tests/frontend/WindowTestProgram.h"
#include "tests/frontend/XInput.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The packyard program with `args`; its exit status, its output in `output`.
int RunPackyard(const std::vector<std::string>& args, const fs::path& log, std::string& output) {
    std::vector<std::string> all = {PACKYARD_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    output = ReadText(log);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A node's position as the editor writes it, "[2, 0, 3]", moved `dx` along X.
std::string Spelled(const ordered_json& position, int dx) {
    std::string out = "[";
    for (std::size_t i = 0; i < position.size(); ++i) {
        ordered_json part = position[i];
        if (i == 0 && part.is_number_integer()) part = part.get<int>() + dx;
        if (i == 0 && part.is_number_float()) part = part.get<double>() + dx;
        out += (i ? ", " : "") + part.dump();
    }
    return out + "]";
}

const AuthoredNode* WithId(const AuthoredNode& node, const std::string& id) {
    if (node.Id() == id) return &node;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (const AuthoredNode* found = WithId(node.Child(i), id)) return found;
    return nullptr;
}

class EditorSessionTest : public testing::Test {
protected:
    void SetUp() override {
        const VirtualDisplay& display = *window_test::display;
        if (display.XvfbMissing()) GTEST_SKIP() << display.Problem();
        ASSERT_TRUE(display.Problem().empty()) << display.Problem();
        _content = _folder.Path() / "content";
        fs::create_directories(_folder.Path());
        fs::copy(fs::path(PACKYARD_STOCK_CONTENT), _content, fs::copy_options::recursive);
        std::string error;
        _window = EditorWindow::Open({.content = _content,
                                      .file = "levels/Level1.json",
                                      .playerData = _folder.Path() / "data",
                                      .windowSize = {1280, 800},
                                      .vsync = false},
                                     error);
        ASSERT_TRUE(_window) << error;
        Frames(4);
        _hands = std::make_unique<XInput>();
        ASSERT_TRUE(_hands->Problem().empty()) << _hands->Problem();
    }

    // Enough frames for the events sent to be polled and acted on.
    void Frames(int n) {
        for (int i = 0; i < n && !_window->Finished(); ++i) _window->Frame();
    }

    float Height() const { return static_cast<float>(_window->Backend().DrawableSize().y); }
    // A screen point (the camera's, from the bottom left) in window pixels from the top left.
    Vec2 InWindow(Vec2 screen) const { return {screen.x, Height() - screen.y}; }
    Vec2 OnScreen(Vec3 world) const {
        const Vec3 s = _window->Preview()->ViewCamera().WorldToScreenPoint(world);
        return InWindow({s.x, s.y});
    }

    void Click(Vec2 at) {
        _hands->MoveTo(at.x, at.y);
        Frames(2);
        _hands->Button(true);
        Frames(2);
        _hands->Button(false);
        Frames(3);
    }
    void Drag(Vec2 from, Vec2 to) {
        _hands->MoveTo(from.x, from.y);
        Frames(2);
        _hands->Button(true);
        Frames(2);
        constexpr int kSteps = 12;
        for (int i = 1; i <= kSteps; ++i) {
            const float t = static_cast<float>(i) / kSteps;
            _hands->MoveTo(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
            Frames(1);
        }
        Frames(2);
        _hands->Button(false);
        Frames(3);
    }
    void Type(std::initializer_list<KeySym> keys) {
        for (KeySym k : keys) {
            _hands->Key(k, true);
            _hands->Key(k, false);
            Frames(2);
        }
    }
    void Chord(KeySym modifier, KeySym key) {
        _hands->Key(modifier, true);
        _hands->Key(key, true);
        Frames(2);
        _hands->Key(key, false);
        _hands->Key(modifier, false);
        Frames(2);
    }

    // Clicks the machine's unlock zone in the view, then drags its X arrow `metres` along.
    void SelectZone() {
        const SceneNode* shown = _window->Preview()->NodeOf(Zone().Key());
        ASSERT_TRUE(shown);
        Click(OnScreen(shown->Position()));
        ASSERT_EQ(_window->Context().Selected(), Zone().Key()) << "the click did not select the zone";
    }
    void DragZone(float metres) {
        const std::optional<GizmoView> gizmo = _window->Layer().View().Gizmo();
        ASSERT_TRUE(gizmo) << "the selected zone shows no gizmo";
        // From a point on the arrow to where that point is `metres` further along.
        const Vec2 tip = MoveGizmo(*gizmo).ArrowTip(GizmoHandle::X);
        const Vec2 grab = gizmo->Center() + (tip - gizmo->Center()) * 0.6f;
        const Vec3 grabbed = gizmo->Origin() + Vec3::Right() * gizmo->Metres(MoveGizmo::kArrowPixels * 0.6f);
        const Vec3 there = _window->Preview()->ViewCamera().WorldToScreenPoint(grabbed + Vec3{metres, 0, 0});
        Drag(InWindow(grab), InWindow({there.x, there.y}));
    }
    void Answer(EditorLayer::QuitAnswer answer) {
        const std::optional<Rect> button = _window->Layer().AnswerRect(answer);
        ASSERT_TRUE(button) << "no question is asked";
        Click(button->Center());
    }

    const AuthoredNode& Zone() const {
        const AuthoredNode* zone = WithId(_window->Session().Document().Top(), "unlockMachine");
        EXPECT_TRUE(zone);
        return *zone;
    }

    TempFolder _folder;
    fs::path _content;
    std::unique_ptr<EditorWindow> _window;
    std::unique_ptr<XInput> _hands;
};

TEST_F(EditorSessionTest, AZoneMovedWithTheGizmoAndRepricedInTheInspectorSavesAsExactlyThoseTwoChanges) {
    // Select the machine's unlock zone by clicking it in the view, and drag it two metres.
    const ordered_json start = Zone().Keys()["position"];
    SelectZone();
    DragZone(2);
    EXPECT_EQ(Zone().Keys()["position"], ordered_json::parse(Spelled(start, 2)));
    EXPECT_TRUE(_window->Session().IsModified());

    // Type its new price into the inspector.
    const std::optional<Rect> price = _window->Layer().Inspector().FieldRect("UnlockZone", "unlockMoney");
    ASSERT_TRUE(price) << "the inspector shows no unlockMoney";
    ASSERT_TRUE(_window->Layer().Layout().inspector.Contains(price->Center()))
        << "the price row is off the panel";
    Click(price->Center());
    Type({XK_2, XK_5, XK_Return});
    EXPECT_EQ(Zone().Keys()["overrides"][0]["fields"]["unlockMoney"], 25);

    // Save, then close the window: nothing is left unsaved, so it quits without asking.
    Chord(XK_Control_L, XK_s);
    EXPECT_FALSE(_window->Session().IsModified());
    _hands->Close();
    Frames(3);
    ASSERT_TRUE(_window->Finished()) << "closing the window did not quit the editor";
    _window.reset();

    // The saved level is the stock one, byte for byte, but for that zone's position and price.
    const std::string stock = ReadText(fs::path(PACKYARD_STOCK_CONTENT) / "levels/Level1.json");
    std::string expected = stock;
    const std::size_t at = expected.find("\"id\": \"unlockMachine\"");
    ASSERT_NE(at, std::string::npos);
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"\"position\": " + Spelled(start, 0),
                                                                       "\"position\": " + Spelled(start, 2)},
                                   {"\"unlockMoney\": 30", "\"unlockMoney\": 25"}}) {
        const std::size_t found = expected.find(from, at);
        ASSERT_NE(found, std::string::npos) << from;
        expected.replace(found, from.size(), to);
    }
    EXPECT_EQ(ReadText(_content / "levels/Level1.json"), expected);

    std::string output;
    EXPECT_EQ(RunPackyard({"check", _content.string()}, _folder.Path() / "check.log", output), 0) << output;
    EXPECT_EQ(RunPackyard({"--headless", "--content", _content.string(), "--seconds", "400", "--data-dir",
                           (_folder.Path() / "play").string()},
                          _folder.Path() / "play.log", output),
              0)
        << output;
    EXPECT_NE(output.find("level won: Level1"), std::string::npos) << output;
}

TEST_F(EditorSessionTest, UndoRedoAndQuittingWithUnsavedChangesAskFirstAndWriteNothingWhenTold) {
    const std::string stock = ReadText(_content / "levels/Level1.json");
    const ordered_json start = Zone().Keys()["position"];
    ordered_json moved = start;
    moved[0] = start[0].get<double>() - 1.5;
    SelectZone();
    DragZone(-1.5f);
    EXPECT_EQ(Zone().Keys()["position"], moved);
    EXPECT_EQ(_window->Layer().Title().front(), '*') << "the title does not show the unsaved change";
    Chord(XK_Control_L, XK_z);
    EXPECT_EQ(Zone().Keys()["position"], start);
    EXPECT_NE(_window->Layer().Title().front(), '*');
    Chord(XK_Control_L, XK_y);
    EXPECT_EQ(Zone().Keys()["position"], moved);

    _hands->Close();
    Frames(3);
    EXPECT_FALSE(_window->Finished()) << "unsaved changes were thrown away without a question";
    Answer(EditorLayer::QuitAnswer::GoOnEditing);
    EXPECT_FALSE(_window->Finished());
    EXPECT_FALSE(_window->Layer().AnswerRect(EditorLayer::QuitAnswer::GoOnEditing)) << "the question stayed";

    _hands->Close();
    Frames(3);
    Answer(EditorLayer::QuitAnswer::QuitWithoutSaving);
    EXPECT_TRUE(_window->Finished());
    EXPECT_EQ(ReadText(_content / "levels/Level1.json"), stock);
}

}  // namespace
