// The stock game in a real window, checked for what makes it feel finished: every level framed
// whole on a phone and on a desktop, a tutorial that says each step and points at it, a "+$N"
// where money is picked up, and sound that plays (and stops when muted). Xvfb gives the display,
// Mesa draws, SDL's disk driver is the speaker; places come from the camera, never from stored
// images.

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "app/types/ContentTypes.h"
#include "engine/audio/AudioCues.h"
#include "engine/camera/ScreenSize.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/MainScene.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/UISystem.h"
#include "engine/world/GameWorld.h"
#include "frontend/sdl/SdlBackend.h"
#include "game/areas/collect/ItemCollectArea.h"
#include "game/framework/LevelState.h"
#include "game/player/CameraHandler.h"
#include "game/player/PlayerStackOrderer.h"
#include "game/presentation/TutorialGuide.h"
#include "game/presentation/TutorialManager.h"
#include "platform/Camera.h"
#include "platform/ParticleEffect.h"
#include "platform/Physics.h"
#include "platform/PrefsStore.h"
#include "platform/SaveStore.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"
#include "platform/TextLabel.h"
#include "platform/UIRect.h"
#include "tests/frontend/WindowTestProgram.h"
#include "tests/support/TempFolder.h"

namespace {

using window_test::display;

struct Rgb {
    int r, g, b;
};
bool Pink(Rgb p) {
    return p.r > 200 && p.g < 150 && p.b > 110 && p.b < 210;
}
bool Gold(Rgb p) {
    return p.r > 220 && p.g > 170 && p.b < 110;
}

// The stock game in a window; every frame is stepped, its sounds played, drawn and read back.
class StockWindow : public testing::Test {
protected:
    void SetUp() override {
        if (display->XvfbMissing()) GTEST_SKIP() << display->Problem();
        ASSERT_TRUE(display->Problem().empty()) << display->Problem();
    }
    void TearDown() override {
        _world.reset();
        _backend.reset();
    }

    // The level `completedLevels` levels in, with the tutorial at `tutorialStep` when it is not -1.
    void Start(Vec2Int size, int completedLevels = 0, int tutorialStep = -1,
               std::initializer_list<const char*> paidZones = {}) {
        std::string error;
        _backend = frontend::CreateSdlBackend(
            {.size = size, .contentDir = PACKYARD_STOCK_CONTENT, .vsync = false}, error);
        ASSERT_TRUE(_backend) << error;
        _world = engine::CreateGameWorld({.seed = 1, .dataFolder = engine::DataFolder(_data.Path())});
        RegisterContentTypes();
        const engine::ContentReport report =
            engine::LoadContentFolder(PACKYARD_STOCK_CONTENT, _world->Service<engine::ResourceStore>());
        for (const auto& e : report.errors) ADD_FAILURE() << e.Text();
        ASSERT_TRUE(report.Ok());
        PrefsStore::SetInt(LevelState::PrefsLevelKey, completedLevels);
        if (tutorialStep >= 0) SaveStore::SetInt(TutorialManager::TutorialSaveString, tutorialStep);
        for (const char* zone : paidZones) SaveStore::SetInt(zone, 0);
        const Vec2Int drawable = _backend->DrawableSize();
        engine::SetScreenSize(drawable.x, drawable.y);
        _world->SetSceneBuilder(engine::BuildMainScene);
        _world->BuildScene(0);
        for (int i = 0; i < 3; ++i) Frame();
    }

    void Frame() {
        frontend::WindowSignals signals;
        _backend->PollEvents(_world->Service<engine::UISystem>(), signals);
        const Vec2Int drawable = _backend->DrawableSize();
        engine::SetScreenSize(drawable.x, drawable.y);
        _world->Step(1.0f / 60);
        _backend->PlaySounds(_world->Service<engine::AudioCues>().Take());
        _backend->DrawFrame(
            {_world->Service<engine::RenderSystem>(), _world->Service<engine::UISystem>(), Camera::Main()});
        std::string error;
        ASSERT_TRUE(_backend->ReadFrame(_frame, error)) << error;
        _backend->Present();
    }
    // Frames until `done` holds, at most `frames` of them.
    template <class Done>
    bool FramesUntil(int frames, Done done) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            if (done()) return true;
        }
        return false;
    }

    float Width() const { return static_cast<float>(_frame.width); }
    float Height() const { return static_cast<float>(_frame.height); }
    Vec3 OnScreen(Vec3 world) const { return Camera::Main()->WorldToScreenPoint(world); }
    Rgb At(Vec2 screen) const {
        const int x = std::clamp(static_cast<int>(screen.x), 0, _frame.width - 1);
        const int y = std::clamp(_frame.height - 1 - static_cast<int>(screen.y), 0, _frame.height - 1);
        const std::uint8_t* p = &_frame.pixels[(static_cast<std::size_t>(y) * _frame.width + x) * 4];
        return {p[0], p[1], p[2]};
    }
    // How many pixels of the rectangle (screen points) pass `test`.
    template <class Test>
    int Count(Rect r, Test test) const {
        int n = 0;
        for (float y = r.y; y < r.y + r.height; y += 1)
            for (float x = r.x; x < r.x + r.width; x += 1) n += test(At({x, y})) ? 1 : 0;
        return n;
    }
    template <class T>
    static T* Named(std::string_view name) {
        for (T* c : Scene::FindAll<T>())
            if (c->Node().Name() == name) return c;
        return nullptr;
    }
    // A node of the scene by name, active or not.
    static SceneNode* NodeNamed(std::string_view name) {
        for (SceneNode* root : Scene::RootNodes())
            if (SceneNode* found = Within(*root, name)) return found;
        return nullptr;
    }
    static SceneNode* Within(SceneNode& node, std::string_view name) {
        if (node.Name() == name) return &node;
        for (std::size_t i = 0; i < node.ChildCount(); ++i)
            if (SceneNode* found = Within(node.Child(i), name)) return found;
        return nullptr;
    }
    // The lowest edge of the HUD's top bar: the level badge and the money counter.
    float HudBandBottom() const {
        float bottom = Height();
        for (const char* name : {"LevelBadge", "MoneyCounter"}) {
            const UIRect* rect = Named<UIRect>(name);
            EXPECT_NE(rect, nullptr) << name;
            if (rect) bottom = std::min(bottom, rect->ScreenRect().y);
        }
        return bottom;
    }

    TempFolder _data;
    std::unique_ptr<frontend::Backend> _backend;
    std::unique_ptr<engine::World> _world;
    frontend::RgbaImage _frame;
};

struct FramingCase {
    std::string name;
    int completedLevels;
    Vec2Int size;
};
void PrintTo(const FramingCase& c, std::ostream* os) {
    *os << c.name;
}

class StockFraming : public StockWindow, public testing::WithParamInterface<FramingCase> {};

// At the start of every stock level, on a phone and on a desktop window, the corners of the
// walkable floor are all on the screen and under the HUD's top bar.
TEST_P(StockFraming, TheWholeFloorShowsBelowTheHud) {
    Start(GetParam().size, GetParam().completedLevels);
    Frame();
    ASSERT_EQ(_frame.width, GetParam().size.x);
    Bounds floor{{1e9f, 0, 1e9f}, {-1e9f, 0, -1e9f}};
    Scene::ForEachActive<Collider>([&floor](Collider& c) {
        if (!c.walkable || c.isTrigger) return;
        const Bounds b = c.WorldBounds();
        floor = {{std::min(floor.min.x, b.min.x), b.max.y, std::min(floor.min.z, b.min.z)},
                 {std::max(floor.max.x, b.max.x), b.max.y, std::max(floor.max.z, b.max.z)}};
    });
    ASSERT_LT(floor.min.x, floor.max.x) << "the level has a floor";
    const float band = HudBandBottom();
    for (float x : {floor.min.x, floor.max.x})
        for (float z : {floor.min.z, floor.max.z}) {
            const Vec3 corner = OnScreen({x, floor.max.y, z});
            SCOPED_TRACE("corner (" + std::to_string(x) + ", " + std::to_string(z) + ")");
            EXPECT_GE(corner.x, 0);
            EXPECT_LE(corner.x, Width());
            EXPECT_GE(corner.y, 0);
            EXPECT_LT(corner.y, band) << "under the HUD band";
        }
    const Vec3 character = OnScreen(Scene::FindNodeWithTag("Player")->Position());
    EXPECT_LT(character.y, 0.55f * Height()) << "the character starts in the lower part";
}

INSTANTIATE_TEST_SUITE_P(
    Levels, StockFraming,
    testing::Values(FramingCase{"Level1Phone", 0, {540, 960}}, FramingCase{"Level2Phone", 1, {540, 960}},
                    FramingCase{"Level3Phone", 2, {540, 960}}, FramingCase{"Level4Phone", 3, {540, 960}},
                    FramingCase{"Level1Desktop", 0, {960, 540}}, FramingCase{"Level2Desktop", 1, {960, 540}},
                    FramingCase{"Level3Desktop", 2, {960, 540}}, FramingCase{"Level4Desktop", 3, {960, 540}}),
    [](const testing::TestParamInfo<FramingCase>& p) { return p.param.name; });

class StockTutorialStep : public StockWindow, public testing::WithParamInterface<int> {
protected:
    // The outline's front bar, where the frame is drawn nearest the camera.
    Vec3 OutlineFront() const {
        const SceneNode& outline = *NodeNamed("TutorialHighlight");
        return outline.Position() - Vec3{0, 0, 0.5f * outline.LocalScale().z};
    }
};

// Each stock step of the first level, resumed from its save: its own line on the plate under
// the HUD, and its pad outlined where the camera shows it.
TEST_P(StockTutorialStep, SaysTheStepAndOutlinesItsPad) {
    const int step = GetParam();
    Start({540, 960}, 0, step);
    for (int i = 0; i < 20; ++i) Frame();
    const TutorialManager* manager = Scene::FindFirst<TutorialManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->GetTutorialIndex(), step);
    const TutorialObject* current = manager->CurrentStep();
    ASSERT_NE(current, nullptr);
    EXPECT_FALSE(current->tutorialText.empty()) << "every stock step says what to do";
    const TextLabel* line = Named<TextLabel>("TutorialLine");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Text(), current->tutorialText);

    const Rect plate = Named<UIRect>("TutorialPlate")->ScreenRect();
    EXPECT_LT(plate.y + plate.height, HudBandBottom() + 1) << "the plate hangs under the HUD's top bar";
    const auto white = [](Rgb p) { return p.r > 235 && p.g > 235 && p.b > 235; };
    const auto dark = [](Rgb p) { return p.r < 90 && p.g < 90 && p.b < 110; };
    EXPECT_GT(Count(plate, white), 100) << "the line's letters";
    EXPECT_GT(Count(plate, dark), static_cast<int>(plate.width * plate.height * 0.3f)) << "on a dark plate";

    const Vec3 front = OnScreen(OutlineFront());
    EXPECT_GT(Count({front.x - 30, front.y - 6, 60, 12}, Pink), 10) << "the pad's outline";
    EXPECT_FALSE(NodeNamed("TutorialEdgeArrow")->ActiveSelf()) << "the pad is in sight";
}

INSTANTIATE_TEST_SUITE_P(Steps, StockTutorialStep, testing::Range(0, 8),
                         [](const testing::TestParamInfo<int>& p) {
                             return "Step" + std::to_string(p.param);
                         });

// Seen from close by, the item truck's area is off the top of the screen: the line still says
// the step and an arrow lies at the edge, pointing at the area.
TEST_F(StockWindow, AnOffScreenPadGetsAnArrowAtTheEdge) {
    Start({540, 960}, 0, 2);
    Camera& camera = *Camera::Main();
    camera.Node().GetComponent<CameraHandler>()->SetEnabled(false);
    camera.Node().SetPosition({0, 9, -7});
    for (int i = 0; i < 5; ++i) Frame();
    const SceneNode* arrow = NodeNamed("TutorialEdgeArrow");
    ASSERT_TRUE(arrow->ActiveSelf());
    const Vec3 at = OnScreen(arrow->Position());
    const TutorialGuide& guide = *Scene::FindFirst<TutorialGuide>();
    EXPECT_NEAR(at.y, guide.topRow * Height(), 0.08f * Height()) << "at the top edge, towards the area";
    EXPECT_GT(Count({at.x - 25, at.y - 25, 50, 50}, Pink), 60) << "the arrow is drawn there";
    const Vec3 target = Scene::FindFirst<TutorialManager>()->CurrentStep()->Node().Position();
    Vec3 towards = target - arrow->Position();
    towards.y = 0;
    EXPECT_GT(Dot(arrow->Forward(), towards.Normalized()), 0.99f) << "pointing at the area";
    EXPECT_EQ(Named<TextLabel>("TutorialLine")->Text(),
              Scene::FindFirst<TutorialManager>()->CurrentStep()->tutorialText);
}

// Walking onto the first cash: a gold "+$5" rises where the note was.
TEST_F(StockWindow, APickedUpNoteShowsWhatItIsWorthWhereItWas) {
    Start({540, 960});
    SceneNode* cash = nullptr;
    for (SceneNode* note : Scene::FindNodesWithTag("Money")) cash = cash ? cash : note;
    ASSERT_NE(cash, nullptr);
    const Vec3 where = cash->Position();
    const auto goldNear = [&](Vec3 world) {
        const Vec3 s = OnScreen(world);
        return Count({s.x - 40, s.y - 15, 80, 50}, Gold);
    };
    EXPECT_EQ(goldNear(where + Vec3{0, 1.2f, 0}), 0) << "nothing before the pick-up";
    Scene::FindNodeWithTag("Player")->SetPosition(where);
    // The character stands on a few notes at once; the one under it shows its worth over itself.
    const auto nearest = [&]() -> TextLabel* {
        TextLabel* best = nullptr;
        float bestDistance = 1e9f;
        for (TextLabel* label : Scene::FindAll<TextLabel>()) {
            if (label->Text().rfind("+$", 0) != 0) continue;
            const Vec3 p = label->Node().Position();
            const float d = Distance({p.x, 0, p.z}, {where.x, 0, where.z});
            if (d < bestDistance) best = label, bestDistance = d;
        }
        return bestDistance < 0.2f ? best : nullptr;
    };
    ASSERT_TRUE(FramesUntil(30, [&] { return nearest() != nullptr; }));
    Frame();
    TextLabel* shown = nearest();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Text(), "+$5");
    EXPECT_GT(shown->Node().Position().y, where.y + 0.5f) << "rising over the note's place";
    EXPECT_GT(goldNear(shown->Node().Position()), 15) << "drawn in gold";
}

// A level found won (its level zone stored paid) wins at once: confetti bursts in the open strips around the
// win panel, and the tutorial's line makes way for it.
TEST_F(StockWindow, AWinBurstsConfettiAroundThePanel) {
    // The level zone stands in the machine's wing: the machine's unlock zone is paid too.
    Start({540, 960}, 0, -1, {"L1_MachineUnlock", "L1_LevelZone"});
    for (int i = 0; i < 20; ++i) Frame();
    ASSERT_TRUE(NodeNamed("WinPanel")->ActiveSelf());
    EXPECT_FALSE(NodeNamed("TutorialPlate")->ActiveSelf()) << "no tutorial line on the win screen";
    const frontend::RgbaImage withConfetti = _frame;
    NodeNamed("WinConfetti")
        ->GetComponent<ParticleEffect>()
        ->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    Frame();
    // What the confetti covers in the strips above and below the panel.
    const Rect card = NodeNamed("Card")->GetComponent<UIRect>()->ScreenRect();
    int covered = 0;
    for (int y = 0; y < _frame.height; ++y) {
        const float up = Height() - 1 - static_cast<float>(y);  // screen points run from the bottom
        if (up >= card.y && up < card.y + card.height) continue;
        for (std::size_t i = static_cast<std::size_t>(y) * _frame.width * 4, end = i + _frame.width * 4;
             i < end; i += 4) {
            int change = 0;
            for (std::size_t c = 0; c < 3; ++c)
                change += std::abs(withConfetti.pixels[i + c] - _frame.pixels[i + c]);
            covered += change > 60 ? 1 : 0;
        }
    }
    EXPECT_GT(covered, 3000) << "confetti pixels around the panel";
}

// SDL's disk driver writes what the speaker would play: a pick-up is heard, and nothing is once
// the game is muted.
class HeardWindow : public StockWindow {
protected:
    void SetUp() override {
        StockWindow::SetUp();
        if (IsSkipped()) return;
        _speaker = _data.Path().parent_path() / (_data.Path().filename().string() + "-speaker.raw");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", _speaker.c_str(), 1);
    }
    void TearDown() override {
        StockWindow::TearDown();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::filesystem::remove(_speaker);
    }
    std::size_t Written() const {
        std::error_code ec;
        const auto size = std::filesystem::file_size(_speaker, ec);
        return ec ? 0 : static_cast<std::size_t>(size);
    }
    // The loudest sample written between the bytes `from` and `to`.
    float Loudest(std::size_t from, std::size_t to) const {
        std::ifstream in(_speaker, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from));
        float loudest = 0, sample = 0;
        for (std::size_t at = from;
             at + sizeof sample <= to && in.read(reinterpret_cast<char*>(&sample), sizeof sample);
             at += sizeof sample)
            loudest = std::max(loudest, std::fabs(sample));
        return loudest;
    }
    // Frames with the character in the item truck's area until it carries `count`; the bytes
    // the speaker had written when the frame that picked the last one up began.
    std::size_t PickUpTo(int count) {
        PlayerStackOrderer& stack = *Scene::FindFirst<PlayerStackOrderer>();
        SceneNode& player = *Scene::FindNodeWithTag("Player");
        const Vec3 area = Scene::FindFirst<ItemCollectArea>()->Node().Position();
        for (int frame = 0; frame < 1200; ++frame) {
            const std::size_t before = Written();
            player.SetPosition(area);
            Frame();
            if (stack.StackableCount() >= count) return before;
        }
        ADD_FAILURE() << "nothing was picked up";
        return Written();
    }
    // What the speaker plays in the next `milliseconds`.
    float LoudestFor(std::size_t from, int milliseconds) const {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return Loudest(from, Written());
    }
    void WaitForTheSpeaker() {
        for (int i = 0; i < 100 && Written() == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_GT(Written(), 0u) << "the disk driver writes nothing";
    }

    std::filesystem::path _speaker;
};

TEST_F(HeardWindow, APickUpIsHeardAndAMutedOneIsNot) {
    Start({540, 960});
    WaitForTheSpeaker();
    const std::size_t start = Written();
    // The first truck unloads its items; the character waits in their area.
    const std::size_t picked = PickUpTo(1);
    EXPECT_EQ(Loudest(start, picked), 0.0f) << "nothing sounds before the pick-up";
    EXPECT_GT(LoudestFor(picked, 400), 0.05f) << "the pick-up's blip";

    _backend->SetMuted(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the blip is over
    const std::size_t muted = PickUpTo(2);
    EXPECT_EQ(LoudestFor(muted, 400), 0.0f) << "muted: silence";
}

}  // namespace
