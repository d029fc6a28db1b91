// The game in a real window, as a person sees it: Xvfb gives the display, Mesa draws, the
// test plays through the engine's input interface and reads the pixels back. Places are
// checked where the camera and the UI model say things are, never against a stored image.

#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <set>
#include <sstream>
#include <thread>

#include "app/types/ContentTypes.h"
#include "app/window/DevelopmentControls.h"
#include "engine/camera/ScreenSize.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/MainScene.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/UISystem.h"
#include "engine/world/GameWorld.h"
#include "frontend/core/ScreenBounds.h"
#include "frontend/sdl/Screenshot.h"
#include "frontend/sdl/SdlBackend.h"
#include "game/framework/LevelState.h"
#include "game/level/RuntimeEditorButton.h"
#include "game/player/MoneyPresenter.h"
#include "game/player/PlayerMoney.h"
#include "platform/Camera.h"
#include "platform/Image.h"
#include "platform/Joystick.h"
#include "platform/PrefsStore.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"
#include "platform/TextLabel.h"
#include "platform/UIRect.h"
#include "tests/frontend/WindowTestProgram.h"
#include "tests/support/TempFolder.h"

namespace {

using window_test::display;

class QuietDebug final : public frontend::DebugActions, public frontend::GizmoSource {
public:
    float TimeScale() const override { return 1; }
    void SetTimeScale(float) override {}
    bool GizmosShown() const override { return false; }
    void ToggleGizmos() override {}
    void ResetSavedData() override {}
    bool Muted() const override { return true; }
    void SetMuted(bool) override {}
    std::span<const std::string> DevelopmentControls() const override { return {}; }
    void UseDevelopmentControl(std::size_t) override {}
    std::string LastAction() const override { return {}; }
    void DrawGizmos(GizmoCanvas&) override {}
};

struct Rgb {
    int r, g, b;
};

class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        if (display->XvfbMissing()) GTEST_SKIP() << display->Problem();
        ASSERT_TRUE(display->Problem().empty()) << display->Problem();
    }

    // `completedLevels`: the "Level" preference the level manager starts from.
    void Start(const std::filesystem::path& content, int completedLevels = 0) {
        std::string error;
        _backend =
            frontend::CreateSdlBackend({.size = {540, 960}, .contentDir = content, .vsync = false}, error);
        ASSERT_TRUE(_backend) << error;
        _world = engine::CreateGameWorld({.seed = 1, .dataFolder = engine::DataFolder(_data.Path())});
        RegisterContentTypes();
        const engine::ContentReport report =
            engine::LoadContentFolder(content, _world->Service<engine::ResourceStore>());
        for (const auto& e : report.errors) ADD_FAILURE() << e.Text();
        ASSERT_TRUE(report.Ok());
        Resize();
        if (completedLevels > 0) PrefsStore::SetInt(LevelState::PrefsLevelKey, completedLevels);
        _world->SetSceneBuilder(engine::BuildMainScene);
        _world->BuildScene(0);
        _ui = &_world->Service<engine::UISystem>();
    }

    void Resize() {
        const Vec2Int size = _backend->DrawableSize();
        engine::SetScreenSize(size.x, size.y);
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) _world->Step(1.0f / 60);
    }

    // The window's events of the next moments, as the game loop takes them, until `until`
    // holds of what they asked for (or a second passes: X delivers some of them late).
    frontend::WindowSignals PollUntil(const std::function<bool(const frontend::WindowSignals&)>& until) {
        frontend::WindowSignals all;
        for (int i = 0; _backend && i < 100; ++i) {
            frontend::WindowSignals signals;
            _backend->PollEvents(*_ui, signals);
            all.pauseChanged |= signals.pauseChanged;
            all.paused = signals.paused;
            if (until(all)) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return all;
    }

    // Draws and reads back what the window shows.
    void Draw() {
        ASSERT_TRUE(_backend && _world) << "the window did not open";
        frontend::WindowSignals signals;
        _backend->PollEvents(*_ui, signals);
        Resize();
        Step(1);
        _backend->DrawFrame({_world->Service<engine::RenderSystem>(), *_ui, Camera::Main(),
                             Scene::FindNodeWithTag("Player"), &_debug, &_debug});
        std::string error;
        ASSERT_TRUE(_backend->ReadFrame(_frame, error)) << error;
        _backend->Present();
    }

    // A screen point (bottom-left origin) as it shows.
    Rgb At(Vec2 screen) const {
        const int x = std::clamp(static_cast<int>(screen.x), 0, _frame.width - 1);
        const int y = std::clamp(_frame.height - 1 - static_cast<int>(screen.y), 0, _frame.height - 1);
        const std::uint8_t* p = &_frame.pixels[(static_cast<std::size_t>(y) * _frame.width + x) * 4];
        return {p[0], p[1], p[2]};
    }
    Rgb AtWorld(Vec3 world) const {
        const Vec3 s = Camera::Main()->WorldToScreenPoint(world);
        return At({s.x, s.y});
    }
    std::size_t DistinctColours() const {
        std::set<std::uint32_t> seen;
        for (std::size_t i = 0; i < _frame.pixels.size(); i += 4 * 97)
            seen.insert(_frame.pixels[i] | _frame.pixels[i + 1] << 8 | _frame.pixels[i + 2] << 16);
        return seen.size();
    }
    // Whether some pixel in the rectangle (screen points) is close to `colour`.
    bool Shows(Rect r, Rgb colour, int tolerance) const {
        for (float y = r.y; y < r.y + r.height; y += 1)
            for (float x = r.x; x < r.x + r.width; x += 1) {
                const Rgb p = At({x, y});
                if (std::abs(p.r - colour.r) <= tolerance && std::abs(p.g - colour.g) <= tolerance &&
                    std::abs(p.b - colour.b) <= tolerance)
                    return true;
            }
        return false;
    }
    // Runs of image rows (top to bottom) holding near-white pixels, as [first, last].
    std::vector<std::pair<int, int>> WhiteRows() const {
        std::vector<std::pair<int, int>> runs;
        for (int y = 0; y < _frame.height; ++y) {
            bool white = false;
            for (int x = 0; x < _frame.width && !white; ++x) {
                const std::uint8_t* p = &_frame.pixels[(static_cast<std::size_t>(y) * _frame.width + x) * 4];
                white = std::min({p[0], p[1], p[2]}) > 200;
            }
            if (!white) continue;
            if (!runs.empty() && runs.back().second == y - 1) {
                runs.back().second = y;
            } else {
                runs.push_back({y, y});
            }
        }
        return runs;
    }
    template <class T>
    static T* Named(std::string_view name) {
        for (T* c : Scene::FindAll<T>())
            if (c->Node().Name() == name) return c;
        return nullptr;
    }

    TempFolder _data;
    QuietDebug _debug;
    std::unique_ptr<frontend::Backend> _backend;  // outlives nothing of the world: made first, ended last
    std::unique_ptr<engine::World> _world;
    engine::UISystem* _ui = nullptr;
    frontend::RgbaImage _frame;

    void TearDown() override { _world.reset(); }
};

bool Beige(Rgb p) {
    return p.r > 170 && p.g > 165 && p.b > 150 && p.r - p.b < 40;
}

TEST_F(WindowTest, ShowsTheFloorTheCharacterAndTheHudWhereTheModelPutsThem) {
    Start(PACKYARD_HUD_SCENE);
    Step(5);
    Draw();
    EXPECT_GT(DistinctColours(), 40u) << "a blank or flat frame";
    EXPECT_TRUE(Beige(AtWorld({-4, 0, -2}))) << "the floor";
    const Rgb body = AtWorld({0, 0.8f, 0});
    EXPECT_GT(body.r, body.g + 80) << "the orange character";

    const UIRect* counter = Named<UIRect>("MoneyCounter");
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(Shows(Named<UIRect>("MoneyText")->ScreenRect(), {255, 217, 64}, 40))
        << "the money's yellow digits";
    const Rect bar = Named<UIRect>("Fill")->ScreenRect();
    const Rgb filled = At({bar.x + bar.width * 0.25f, bar.y + bar.height * 0.5f});
    const Rgb empty = At({bar.x + bar.width * 0.75f, bar.y + bar.height * 0.5f});
    EXPECT_GT(filled.g, filled.r + 80) << "the filled half of the bar is green";
    EXPECT_LT(empty.g, empty.b + 30) << "the other half is not";
}

// An image outside any canvas is a sheet on the floor in its colour, cut to its fill amount.
TEST_F(WindowTest, AnImageInTheSceneLiesAtItsNodeAndFills) {
    Start(PACKYARD_HUD_SCENE);
    Step(2);
    Draw();
    const auto blue = [](Rgb p) { return p.b > p.r + 60 && p.b > p.g + 40; };
    // The bar runs from x -2.5 to 0.5 at z 5; a quarter of it is filled.
    EXPECT_TRUE(blue(AtWorld({-2.2f, 0.03f, 5}))) << "the filled quarter";
    EXPECT_TRUE(Beige(AtWorld({-0.5f, 0.03f, 5}))) << "the floor shows past the fill";
    Image* bar = Named<Image>("FloorBar");
    ASSERT_NE(bar, nullptr);
    bar->SetFillAmount(1);
    Draw();
    EXPECT_TRUE(blue(AtWorld({0.2f, 0.03f, 5}))) << "filled to the end";
    EXPECT_TRUE(Beige(AtWorld({1.2f, 0.03f, 5}))) << "and no further";
}

// The zone's price lies just above the floor on its plate: all of it reads while nothing stands
// in front, and a crate in front hides what of it the crate covers.
TEST_F(WindowTest, ACrateInFrontHidesASceneLabelAndTheFloorDoesNot) {
    Start(PACKYARD_HUD_SCENE);
    Scene::FindNodeWithTag("Player")->SetPosition({-6, 0, -2});  // out of the way
    Step(2);
    const TextLabel* price = Named<TextLabel>("Price");
    ASSERT_NE(price, nullptr);
    const Camera& camera = *Camera::Main();
    const Vec3 anchor = price->Node().Position();
    const Vec3 at = camera.WorldToScreenPoint(anchor);
    // One line of the label's text, as tall as its font size says, centred on the anchor.
    const float lineHeight = price->FontSize() * 0.01f * static_cast<float>(_backend->DrawableSize().y) /
                             (2 * at.z * std::tan(camera.fieldOfView * std::numbers::pi_v<float> / 360));
    const Rect line{at.x - lineHeight, at.y - lineHeight * 0.5f, lineHeight * 2, lineHeight};
    const Rect lowerPart{line.x, line.y + line.height * 0.1f, line.width, line.height * 0.3f};
    const Rgb white{255, 255, 255};
    Draw();
    ASSERT_TRUE(Shows(line, white, 30)) << "the price reads with nothing in front";
    EXPECT_TRUE(Shows(lowerPart, white, 30)) << "the floor nearer the camera does not cut its lower part";

    // Halfway up the crate, on the line from the camera to the label.
    const Vec3 eye = camera.Node().Position();
    const float crateHeight = 1.8f;
    const Vec3 onLine = eye + (anchor - eye) * ((eye.y - crateHeight * 0.5f) / (eye.y - anchor.y));
    SceneNode& crate = Scene::CreateNode("Crate");
    crate.SetPosition({onLine.x, crateHeight * 0.5f, onLine.z});
    crate.SetLocalScale({0.8f, crateHeight, 0.8f});
    crate.AddComponent<Renderer>().colors = {{0.95f, 0.35f, 0.2f, 1}};
    Draw();
    const Rgb covered = At({at.x, at.y});
    EXPECT_GT(covered.r, covered.g + 80) << "the orange crate where the label's middle would be";
    const Rect middle{at.x - lineHeight * 0.15f, line.y, lineHeight * 0.3f, line.height};
    EXPECT_FALSE(Shows(middle, white, 30)) << "no text over the crate";
    EXPECT_TRUE(Shows({line.x, line.y, lineHeight * 0.4f, line.height}, white, 30))
        << "the part beside the crate still reads";
}

// Where the crate stood, the character: the price moves off the character and reads whole.
TEST_F(WindowTest, ASceneLabelIsNeverDrawnOverTheCharacter) {
    Start(PACKYARD_HUD_SCENE);
    Step(2);
    const TextLabel* price = Named<TextLabel>("Price");
    const Camera& camera = *Camera::Main();
    const Vec3 anchor = price->Node().Position();
    const Vec3 eye = camera.Node().Position();
    for (const float along : {0.93f, 1.0f}) {  // in front of the label, then standing on it
        const Vec3 spot = eye + (anchor - eye) * along;
        SceneNode* character = Scene::FindNodeWithTag("Player");
        character->SetPosition({spot.x, 0, spot.z});
        Draw();
        const Vec3 feet = camera.WorldToScreenPoint(character->Position());
        const Vec3 head = camera.WorldToScreenPoint(character->Position() + Vec3{0, 1.9f, 0});
        const Rect body{feet.x - 8, feet.y, 16, head.y - feet.y};
        ASSERT_EQ(_backend->Labels().Placed().size(), 1u);
        const frontend::PlacedLabel& placed = _backend->Labels().Placed()[0];
        EXPECT_GT(placed.alpha, 0.99f) << along;
        const Rect& plate = placed.plate;
        EXPECT_FALSE(plate.x < body.x + body.width && body.x < plate.x + plate.width &&
                     plate.y < body.y + body.height && body.y < plate.y + plate.height)
            << "the plate keeps off the body, at " << along;
        EXPECT_FALSE(Shows(body, {255, 255, 255}, 30)) << "no text over the character, at " << along;
        EXPECT_TRUE(Shows(plate, {255, 255, 255}, 30)) << "the price reads where it went, at " << along;
    }
}

TEST_F(WindowTest, TheJoystickAppearsWhereThePointerGoesDown) {
    Start(PACKYARD_HUD_SCENE);
    Step(2);
    const Vec2Int size = _backend->DrawableSize();
    const Vec2 down{static_cast<float>(size.x) * 0.3f, static_cast<float>(size.y) * 0.25f};
    Draw();
    const Rgb before = At(down);
    _ui->Press(down);
    Step(1);
    _ui->Move({down.x, down.y + 60});
    Step(2);
    Draw();
    const Rect base = Named<UIRect>("Base")->ScreenRect();
    EXPECT_NEAR(base.Center().x, down.x, 1);
    EXPECT_NEAR(base.Center().y, down.y, 1);
    // The ring passes through the left edge of the base; the knob sits above the press.
    EXPECT_TRUE(Shows({base.x, base.Center().y - 2, base.width * 0.1f, 4}, {255, 255, 255}, 40))
        << "the ring";
    const Rect knob = Named<UIRect>("Knob")->ScreenRect();
    EXPECT_GT(knob.Center().y, down.y + 20);
    const Rgb k = At(knob.Center());
    EXPECT_GT(std::min({k.r, k.g, k.b}), 225) << "the knob under the finger";
    EXPECT_FALSE(std::abs(before.r - k.r) < 10 && std::abs(before.b - k.b) < 10);
    _ui->Release();
    Step(1);
    Draw();
    EXPECT_FALSE(Named<UIRect>("Base")) << "the stick rests when the finger lifts";
}

TEST_F(WindowTest, LandscapeKeepsTheHudInsideTheWindow) {
    Start(PACKYARD_HUD_SCENE);
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 960, 540);
    for (int i = 0; i < 5; ++i) Draw();
    ASSERT_EQ(_frame.width, 960);
    ASSERT_EQ(_frame.height, 540);
    for (const char* name : {"MoneyCounter", "ProgressBar"}) {
        const Rect r = Named<UIRect>(name)->ScreenRect();
        EXPECT_GE(r.x, 0) << name;
        EXPECT_GE(r.y, 0) << name;
        EXPECT_LE(r.x + r.width, 960) << name;
        EXPECT_LE(r.y + r.height, 540) << name;
    }
    EXPECT_TRUE(Shows(Named<UIRect>("MoneyText")->ScreenRect(), {255, 217, 64}, 40));
}

TEST_F(WindowTest, TheStockSceneShowsTheCharacterAndTheMoneyCounter) {
    Start(PACKYARD_STOCK_CONTENT);
    Step(30);
    Draw();
    EXPECT_GT(DistinctColours(), 40u) << "a blank or flat frame";
    SceneNode* player = Scene::FindNodeWithTag("Player");
    ASSERT_NE(player, nullptr);
    const Rgb sky = At({1, static_cast<float>(_frame.height - 2)});
    const Rgb body = AtWorld(player->Position() + Vec3{0, 0.9f, 0});
    EXPECT_GT(std::abs(body.r - sky.r) + std::abs(body.g - sky.g) + std::abs(body.b - sky.b), 60)
        << "the character stands out where the camera sees it";
    const UIRect* counter = MoneyPresenter::MoneyUIRect();
    ASSERT_NE(counter, nullptr) << "the stock scene has a money counter";
    const Rect r = counter->ScreenRect();
    EXPECT_GT(r.width, 0);
    EXPECT_LE(r.x + r.width, static_cast<float>(_frame.width));
}

// The PNG is made in memory and put in place in one rename: what was under the name stays
// whole until the new file is complete.
TEST_F(WindowTest, AScreenshotReplacesItsFileWithAWholePngOfTheFrame) {
    Start(PACKYARD_STOCK_CONTENT);
    Step(5);
    const std::filesystem::path file = _data.Path() / "shots" / "shot.png";
    std::filesystem::create_directories(file.parent_path());
    { std::ofstream(file) << "an older screenshot"; }
    frontend::WindowSignals signals;
    _backend->PollEvents(*_ui, signals);
    _backend->DrawFrame({.render = _world->Service<engine::RenderSystem>(),
                         .ui = *_ui,
                         .camera = Camera::Main(),
                         .debug = &_debug,
                         .gizmos = &_debug});
    std::string error;
    ASSERT_TRUE(frontend::SaveScreenshot(*_backend, file, error)) << error;

    std::ifstream in(file, std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    auto bigEndian = [&](std::size_t at) {
        return static_cast<int>(
            static_cast<unsigned char>(png[at]) << 24 | static_cast<unsigned char>(png[at + 1]) << 16 |
            static_cast<unsigned char>(png[at + 2]) << 8 | static_cast<unsigned char>(png[at + 3]));
    };
    const Vec2Int size = _backend->DrawableSize();
    EXPECT_EQ(bigEndian(16), size.x);
    EXPECT_EQ(bigEndian(20), size.y);
    EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND") << "the file ends where a PNG ends";
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

// Shown again after being hidden (minimised), the game waits for the player and says how to go
// on, though no window manager gives the window its focus back; a tap lets it go on.
TEST_F(WindowTest, AWindowShownAgainWaitsForATapAndSaysSo) {
    Start(PACKYARD_HUD_SCENE);
    Step(2);
    Draw();
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_HideWindow(window);
    EXPECT_TRUE(PollUntil([](const frontend::WindowSignals& s) { return s.paused; }).paused);
    SDL_ShowWindow(window);
    const frontend::WindowSignals shown = PollUntil([](const frontend::WindowSignals&) { return false; });
    ASSERT_TRUE(shown.paused) << "back on screen, the game still waits";
    Draw();
    // The overlay dims the scene; the pause screen's two lines are the only white rows left:
    // "Paused", and under it a smaller "Tap to go on". Neither lies over the character.
    const std::vector<std::pair<int, int>> lines = WhiteRows();
    ASSERT_EQ(lines.size(), 2u) << "\"Paused\" and \"Tap to go on\"";
    EXPECT_LT(lines[1].second - lines[1].first, lines[0].second - lines[0].first)
        << "the second line is smaller";
    const std::optional<Rect> character =
        frontend::ScreenBoundsOf(*Scene::FindNodeWithTag("Player"), *Camera::Main());
    ASSERT_TRUE(character);
    for (const auto& [top, bottom] : lines) {
        const float high = static_cast<float>(_frame.height - top),
                    low = static_cast<float>(_frame.height - bottom);
        EXPECT_TRUE(low > character->y + character->height || high < character->y)
            << "a line over the character";
    }

    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button = {
        SDL_MOUSEBUTTONDOWN, 0, SDL_GetWindowID(window), 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 270, 600};
    SDL_PushEvent(&press);
    const frontend::WindowSignals tapped =
        PollUntil([](const frontend::WindowSignals& s) { return s.pauseChanged; });
    EXPECT_TRUE(tapped.pauseChanged);
    EXPECT_FALSE(tapped.paused) << "the tap lets the game go on";
}

// A person who runs the game where there is no display reads our one line, nothing before it.
// The environment of a person with no display, for as long as it lives; then this test's own.
class NoDisplay {
public:
    NoDisplay() {
        for (const char* name : kNames)
            if (const char* value = std::getenv(name)) _kept.emplace_back(name, value);
        for (const char* name : kNames) unsetenv(name);
    }
    ~NoDisplay() {
        for (const auto& [name, value] : _kept) setenv(name.c_str(), value.c_str(), 1);
    }
    NoDisplay(const NoDisplay&) = delete;
    NoDisplay& operator=(const NoDisplay&) = delete;

private:
    static constexpr const char* kNames[] = {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"};
    std::vector<std::pair<std::string, std::string>> _kept;
};

// What goes to standard error while it lives is written to a file instead.
class StandardErrorToFile {
public:
    explicit StandardErrorToFile(const std::filesystem::path& file) {
        std::fflush(stderr);
        _saved = dup(STDERR_FILENO);
        const int to = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        _redirected = to >= 0 && dup2(to, STDERR_FILENO) == STDERR_FILENO;
        if (to >= 0) close(to);
    }
    ~StandardErrorToFile() {
        std::fflush(stderr);
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }
    StandardErrorToFile(const StandardErrorToFile&) = delete;
    StandardErrorToFile& operator=(const StandardErrorToFile&) = delete;
    bool Redirected() const { return _redirected; }

private:
    int _saved = -1;
    bool _redirected = false;
};

TEST_F(WindowTest, WithoutADisplayTheGameSaysSoInOneLineOfItsOwn) {
    std::filesystem::create_directories(_data.Path());
    const std::filesystem::path printed = _data.Path() / "stderr.txt";
    std::string error;
    std::unique_ptr<frontend::Backend> backend;
    {
        const NoDisplay away;
        const StandardErrorToFile capture(printed);
        ASSERT_TRUE(capture.Redirected()) << printed;
        backend = frontend::CreateSdlBackend(
            {.size = {540, 960}, .contentDir = PACKYARD_HUD_SCENE, .vsync = false}, error);
    }
    EXPECT_FALSE(backend);
    EXPECT_EQ(error.rfind("no display to open a window on", 0), 0u) << error;
    std::ifstream in(printed);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "") << "nothing printed before the game's own message";
}

struct DevelopmentCase {
    const char* name;
    bool dev;
    int moneyAfterTap;
};

class DevelopmentButtons : public WindowTest, public testing::WithParamInterface<DevelopmentCase> {};

// The runtime editor's "+$100" is on the HUD only with --dev: without it a tap where the button
// was authored is a tap on the joystick's area. The debug panel has it either way.
TEST_P(DevelopmentButtons, AreOnTheHudOnlyWithDevAndAlwaysInThePanel) {
    Start(PACKYARD_STOCK_CONTENT);
    Step(2);
    RuntimeEditorButton* addMoney = nullptr;
    for (RuntimeEditorButton* b : Scene::FindAll<RuntimeEditorButton>())
        if (b->control == RuntimeEditorControl::AddMoney) addMoney = b;
    ASSERT_NE(addMoney, nullptr) << "the stock HUD authors a money button";
    const Vec2 where = addMoney->Node().GetComponent<UIRect>()->ScreenRect().Center();
    DevelopmentControls controls(GetParam().dev);
    controls.Adopt();
    EXPECT_EQ(addMoney->Node().ActiveInHierarchy(), GetParam().dev);
    Step(2);
    Draw();
    const int before = PlayerMoney::CurrentMoney();
    _ui->Press(where);
    _ui->Release();
    Step(2);
    EXPECT_EQ(PlayerMoney::CurrentMoney() - before, GetParam().moneyAfterTap);

    ASSERT_EQ(controls.Names().size(), 2u) << "money and the save file";
    EXPECT_EQ(controls.Names()[0], "Wallet +$100");
    const int beforePanel = PlayerMoney::CurrentMoney();
    EXPECT_EQ(controls.Use(0), "Wallet +$100");
    EXPECT_EQ(PlayerMoney::CurrentMoney() - beforePanel, 100) << "the panel's control is the button's tap";
}

INSTANTIATE_TEST_SUITE_P(Runs, DevelopmentButtons,
                         testing::Values(DevelopmentCase{"Player", false, 0},
                                         DevelopmentCase{"Dev", true, 100}),
                         [](const testing::TestParamInfo<DevelopmentCase>& p) {
                             return std::string(p.param.name);
                         });

// Edges of the scene are smoothed: where the character's body meets the floor, rows of the
// image hold pixels between the two colours, as multisampling makes them.
TEST_F(WindowTest, TheSceneIsDrawnWithSmoothEdges) {
    Start(PACKYARD_HUD_SCENE);
    Step(2);
    Draw();
    EXPECT_GE(_backend->Stats().samples, 2) << "the scene is drawn multisampled";
    const Vec3 middle = Camera::Main()->WorldToScreenPoint({0, 0.8f, 0});
    const Rgb body = At({middle.x, middle.y});
    const auto far = [](Rgb a, Rgb b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
    };
    // Row by row, leftwards from the middle of the body to the first pixel that is not body:
    // with smoothing it is a blend, unlike the floor a few pixels further out.
    int smoothRows = 0, rows = 0;
    for (float y = middle.y - 20; y <= middle.y + 20; y += 4, ++rows) {
        float x = middle.x;
        while (x > middle.x - 60 && !far(At({x, y}), body)) x -= 1;
        if (far(At({x, y}), At({x - 3, y}))) ++smoothRows;
    }
    EXPECT_GE(smoothRows * 2, rows) << smoothRows << " of " << rows << " rows cross the edge through a blend";
}

// A crate and a post in the sun (tests/frontend/shadow_scene): the crate's shadow starts at its
// foot, its edge fades over pixels instead of stepping, and open floor is lit evenly, with no
// speckles of a surface shadowing itself.
TEST_F(WindowTest, ShadowsStartAtTheirCastersFadeAtTheirEdgesAndLeaveTheLitFloorClean) {
    Start(PACKYARD_SHADOW_SCENE);
    Step(2);
    Draw();
    const auto brightness = [&](Vec3 world) {
        const Rgb p = AtWorld(world);
        return p.r + p.g + p.b;
    };
    // The open floor, well away from the casters.
    int darkest = 3 * 255, lightest = 0;
    for (float x = -5; x <= -3.5f; x += 0.1f)
        for (float z = -3; z <= -1.5f; z += 0.1f) {
            darkest = std::min(darkest, brightness({x, 0, z}));
            lightest = std::max(lightest, brightness({x, 0, z}));
        }
    EXPECT_LE(lightest - darkest, 6) << "the lit floor is even";
    // The sun comes from the left, the front and above: the crate (x -2.5 to -1.5, z 0.5 to
    // 1.5, a unit high) shades the floor just right of its right face, from z 0.56 to 1.56.
    for (float z = 0.65f; z <= 1.45f; z += 0.05f)
        EXPECT_LT(brightness({-1.45f, 0, z}), lightest - 60)
            << "the shadow starts at the crate's foot, at z " << z;
    // Across the far edge of the shadow its top edge casts, along x at z 1.3.
    const float dark = static_cast<float>(brightness({-1.45f, 0, 1.3f}));
    const float lit = static_cast<float>(lightest);
    std::optional<float> tenth, ninth;
    for (float x = -1.45f; x < -0.5f && !ninth; x += 0.005f) {
        const float b = static_cast<float>(brightness({x, 0, 1.3f}));
        if (!tenth && b > dark + 0.1f * (lit - dark)) tenth = x;
        if (b > dark + 0.9f * (lit - dark)) ninth = x;
    }
    ASSERT_TRUE(tenth && ninth) << "the shadow ends before x -0.5";
    const Camera& camera = *Camera::Main();
    const float fade =
        camera.WorldToScreenPoint({*ninth, 0, 1.3f}).x - camera.WorldToScreenPoint({*tenth, 0, 1.3f}).x;
    EXPECT_GE(fade, 3) << "the edge fades over pixels";
    EXPECT_LE(fade, 15) << "and is still an edge";
}

class StockLevel : public WindowTest, public testing::WithParamInterface<int> {};

// Every scene label of every stock level, a few seconds in, lies below the HUD's band (the
// money counter and the level badge) where its text shows; the HUD's texts (the tutorial's
// line and the development buttons' captions among them) do not run into each other.
TEST_P(StockLevel, TheHudBandHoldsNoSceneLabelAndHudTextsDoNotCollide) {
    Start(PACKYARD_STOCK_CONTENT, GetParam());
    // A --dev run: the development buttons shown too, the most texts the HUD can have.
    DevelopmentControls controls(true);
    controls.Adopt();
    Step(240);
    Draw();
    ASSERT_EQ(Named<TextLabel>("LevelText")->Text(), "Level " + std::to_string(GetParam() + 1));
    const UIRect* counter = MoneyPresenter::MoneyUIRect();
    const UIRect* badge = Named<UIRect>("LevelBadge");
    ASSERT_TRUE(counter && badge);
    const float band = std::min(counter->ScreenRect().y, badge->ScreenRect().y);
    ASSERT_FALSE(_backend->Labels().Placed().empty()) << "the level shows prices";
    for (const frontend::PlacedLabel& placed : _backend->Labels().Placed()) {
        const Rect& plate = placed.plate;
        EXPECT_LE(plate.y + plate.height, band) << placed.label->Text() << " reaches into the HUD's band";
        const ColorRGBA c = placed.label->Color();
        if (placed.alpha > 0.9f) {
            const Rgb text{static_cast<int>(c.r * 255), static_cast<int>(c.g * 255),
                           static_cast<int>(c.b * 255)};
            EXPECT_TRUE(Shows(plate, text, 45)) << placed.label->Text() << " is drawn where its plate is";
        }
    }
    std::vector<const TextLabel*> texts;
    for (const TextLabel* t : Scene::FindAll<TextLabel>())
        if (t->GetCanvas() && t->Alpha() > 0.004f && !t->Text().empty() && t->Rectangle()) texts.push_back(t);
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const Rect a = texts[i]->Rectangle()->ScreenRect(), b = texts[j]->Rectangle()->ScreenRect();
            EXPECT_FALSE(a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
                         b.y < a.y + a.height)
                << texts[i]->Text() << " runs into " << texts[j]->Text();
        }
}

INSTANTIATE_TEST_SUITE_P(Levels, StockLevel, testing::Values(0, 1, 2, 3),
                         [](const testing::TestParamInfo<int>& p) {
                             return "Level" + std::to_string(p.param + 1);
                         });

}  // namespace
