/*
 * Plays the game in a window, or, when a screenshot file is named, plays a set number of fixed
 * frames, saves the last one and exits. RunWindow checks the paths, opens the backend, makes the
 * data folder and builds the world, then repeats events, pause, screen size, reload, step, sounds,
 * drawing and waiting. The debug panel reaches the game through WindowDebugActions, which is
 * handed to the backend with each frame. The result is 2 for bad paths, 1 for a later failure and
 * 0 after a normal end.
 */
#include "app/window/WindowRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "app/reload/HotReload.h"
#include "app/setup/WorldSetup.h"
#include "app/window/DevelopmentControls.h"
#include "app/window/ProcessAge.h"
#include "engine/audio/AudioCues.h"
#include "engine/camera/ScreenSize.h"
#include "engine/content/MainScene.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/PrefsStoreSystem.h"
#include "engine/store/SaveStoreSystem.h"
#include "engine/ui/UISystem.h"
#include "frontend/core/FramePacer.h"
#include "frontend/sdl/Screenshot.h"
#include "frontend/sdl/SdlBackend.h"
#include "game/framework/SelectGizmos.h"
#include "library/debug/DebugManager.h"
#include "platform/Camera.h"
#include "platform/PrefsStore.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"
#include "platform/Time.h"

namespace {

using Clock = std::chrono::steady_clock;

// A screenshot run steps by this much however long a frame really took, so its game time depends
// on the frame count alone.
constexpr float kFixedFrameSeconds = 1.0f / 60.0f;
// A stall (a dragged window, a breakpoint) is not a jump: the game moves at most this much a frame.
constexpr float kLongestFrameSeconds = 1.0f / 15.0f;
// How often a paused window looks for events.
constexpr double kPausedPollSeconds = 0.05;
// Frame times are smoothed over about this many frames for the counter.
constexpr float kSmoothing = 0.1f;
constexpr const char* kMutedKey = "SoundMuted";
// Shown while the last write of either store failed; the game keeps everything in memory and
// writes it all with the next change, which clears the notice.
constexpr std::string_view kSaveFailedNotice = "Saving failed\nCheck the free space and the data folder";

int Fail(const std::string& problem) {
    std::fprintf(stderr, "packyard: %s\n", problem.c_str());
    return 1;
}

float MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<float, std::milli>(Clock::now() - start).count();
}

// The debug panel's controls: the scene's debug manager does them when there is one (so its
// own labels and listeners follow), else the platform's time scale and preferences directly.
class WindowDebugActions final : public frontend::DebugActions, public frontend::GizmoSource {
public:
    WindowDebugActions(frontend::Backend& backend, ::DevelopmentControls& development)
        : _backend(backend), _development(development) {
        // The saved sound setting reaches the backend before the first frame; with nothing saved,
        // sound is on.
        _muted = PrefsStore::GetInt(kMutedKey, 0) != 0;
        _backend.SetMuted(_muted);
    }

    float TimeScale() const override { return Time::TimeScale(); }
    void SetTimeScale(float scale) override {
        if (DebugManager* debug = Manager()) {
            debug->OnTimeScaleValueChanged(scale);
        } else {
            Time::SetTimeScale(std::max(scale, 0.0f));
        }
        // Reads the scale back instead of repeating the argument, so a negative one clamped to
        // zero shows as zero. Four characters are kept: 1.5 prints as 1.500000 and shows as
        // "1.50".
        _last = "Time scale set to " + std::to_string(Time::TimeScale()).substr(0, 4);
    }
    bool GizmosShown() const override { return _gizmos; }
    void ToggleGizmos() override {
        // The flag lives here so that the toggle also works in a scene without a debug manager.
        _gizmos = !_gizmos;
        if (DebugManager* debug = Manager()) debug->ToggleGizmosVisibility();
        _last = _gizmos ? "Gizmos shown" : "Gizmos hidden";
    }
    void ResetSavedData() override {
        if (DebugManager* debug = Manager()) {
            debug->ResetSavedData();
        } else {
            PrefsStore::DeleteAll();
        }
        _last = "Saved data reset";
        // Has to follow the reset, which would take the key with it. Only the muted state needs
        // writing, since a missing key already reads as sound on.
        if (_muted) PrefsStore::SetInt(kMutedKey, 1);  // the sound setting is the player's, not game data
    }
    bool Muted() const override { return _muted; }
    void SetMuted(bool muted) override {
        // The flag, the backend and the saved preference change together, so the next launch
        // starts with the same setting.
        _muted = muted;
        _backend.SetMuted(muted);
        PrefsStore::SetInt(kMutedKey, muted ? 1 : 0);
        _last = muted ? "Sound off" : "Sound on";
    }
    std::span<const std::string> DevelopmentControls() const override { return _development.Names(); }
    void UseDevelopmentControl(std::size_t index) override { _last = _development.Use(index); }
    std::string LastAction() const override { return _last; }

    void DrawGizmos(GizmoCanvas& canvas) override {
        for (const SelectGizmos* gizmo : Scene::FindAll<SelectGizmos>()) gizmo->DrawSelectedGizmos(canvas);
    }

private:
    // Looked up at each use and not kept, so no pointer to a manager outlives the scene it belongs
    // to.
    static DebugManager* Manager() { return Scene::FindFirst<DebugManager>(); }

    // Held by reference: the backend and the development controls must outlive this object, and
    // RunWindow declares both before it.
    frontend::Backend& _backend;
    ::DevelopmentControls& _development;
    bool _gizmos = false;
    bool _muted = false;
    std::string _last;
};

}  // namespace

int RunWindow(const CommandLine& line) {
    if (std::string problem = CheckRunPaths(line); !problem.empty()) {
        std::fprintf(stderr, "packyard: %s\n", problem.c_str());
        return 2;
    }
    // Naming a screenshot file turns off vsync, pacing and the pause, and makes the frame count
    // decide the end.
    const bool fixedFrames = line.screenshotFile.has_value();
    std::string error;
    std::unique_ptr<frontend::Backend> backend =
        frontend::CreateSdlBackend({.contentDir = line.contentDir, .vsync = !fixedFrames}, error);
    if (!backend) return Fail(error + "; run `packyard --headless` to play without one");

    const engine::DataFolder data =
        line.dataDir ? engine::DataFolder(*line.dataDir) : engine::DataFolder::Default();
    // The folder is made before the world that is given it, so a failure ends the run with no
    // world built.
    if (std::string why; !data.Create(why)) return Fail("--data-dir: " + why);
    SetUpWorld setUp = SetUpGameWorld({.screen = backend->DrawableSize(),
                                       .policy = ContentPolicy::PlayWhatLoaded,
                                       .seed = line.seed,
                                       .dataFolder = data,
                                       .contentDir = line.contentDir});
    // A player's window is not refused over one broken file: it says so and shows what loaded.
    if (!setUp.report.Ok()) {
        PrintContentErrors(setUp.report, line.contentDir);
        std::fputs("packyard: playing what loaded\n", stderr);
    }
    engine::World* world = setUp.world.get();

    auto& ui = world->Service<engine::UISystem>();
    auto& render = world->Service<engine::RenderSystem>();
    auto& cues = world->Service<engine::AudioCues>();
    const auto& saves = world->Service<engine::SaveStoreSystem>();
    const auto& prefs = world->Service<engine::PrefsStoreSystem>();
    DevelopmentControls development(line.dev);
    // The first scene was already built inside SetUpGameWorld, so its controls are adopted by
    // hand; the builder set next does it for later scenes.
    development.Adopt();
    world->SetSceneBuilder([&development](int index) {
        engine::BuildMainScene(index);
        development.Adopt();
    });
    WindowDebugActions debug(*backend, development);
    frontend::FramePacer pacer;
    frontend::FrameStats& stats = backend->Stats();
    // Rounded, not cut, because 1/60 is not exact as a float: 2 seconds must give 120 frames and
    // not 119.
    const auto frames = static_cast<std::uint64_t>(std::llround(line.seconds / kFixedFrameSeconds));
    double gameTotal = 0, submitTotal = 0;  // milliseconds, for the screenshot run's report
    std::optional<double> firstShown;       // milliseconds after launch
    Clock::time_point afterFirst;
    Ref<Camera> camera;
    Ref<SceneNode> character;
    std::optional<HotReload> reload;
    if (line.watch) reload.emplace(*world, line.contentDir);
    Clock::time_point previous = Clock::now();
    for (std::uint64_t frame = 0;; ++frame) {
        // Made anew each frame, so a quit or pause change is acted on once.
        frontend::WindowSignals signals;
        backend->PollEvents(ui, signals);
        if (signals.quit) break;
        if (signals.pauseChanged) world->Pause(signals.paused);

        const Clock::time_point start = Clock::now();
        const float elapsed = std::chrono::duration<float>(start - previous).count();
        // Moves on in paused frames too, so the time spent paused is not handed to the first step
        // afterwards.
        previous = start;
        // Moving average: at 16 ms, a single 26 ms frame brings the counter to 17 ms.
        stats.frameMilliseconds += (elapsed * 1000.0f - stats.frameMilliseconds) * kSmoothing;
        const Vec2Int size = backend->DrawableSize();
        // Set before the reload and the step, so a resized window counts in the same frame.
        engine::SetScreenSize(size.x, size.y);
        if (reload) reload->Update();
        // A screenshot run steps even while paused, or its counted frames would hold less game
        // time than asked for.
        if (!signals.paused || fixedFrames) {
            world->Step(fixedFrames ? kFixedFrameSeconds : std::min(elapsed, kLongestFrameSeconds));
            stats.gameMilliseconds = MillisecondsSince(start);
            stats.droppedPhysicsSeconds = static_cast<float>(world->DroppedPhysicsSeconds());
        }
        backend->PlaySounds(cues.Take());
        // Searched for only while the reference is empty, so a camera or character that has gone
        // is replaced by the new scene's.
        if (!camera) camera = Camera::Main();
        if (!character) character = Scene::FindNodeWithTag("Player");
        const bool saveFailed = saves.LastCommitFailed() || prefs.LastCommitFailed();
        backend->DrawFrame({.render = render,
                            .ui = ui,
                            .camera = camera.Get(),
                            .character = character.Get(),
                            .debug = &debug,
                            .gizmos = &debug,
                            .notice = saveFailed ? kSaveFailedNotice : std::string_view{}});
        gameTotal += stats.gameMilliseconds;
        submitTotal += stats.submitMilliseconds;

        // The index starts at 0, so a run of 120 frames ends at index 119. The picture is taken
        // before Present, since a swapped buffer need not keep its pixels.
        if (fixedFrames && frame + 1 >= frames) {
            if (!frontend::SaveScreenshot(*backend, *line.screenshotFile, error)) return Fail(error);
            const double n = static_cast<double>(frames);
            std::printf(
                "wrote %s after %llu frames; a frame took %.2f ms of game and %.2f ms of drawing on the CPU, %d draw calls in the last\n",
                line.screenshotFile->generic_string().c_str(), static_cast<unsigned long long>(frames),
                gameTotal / n, submitTotal / n, stats.drawCalls);
            // The first frame makes the GL driver's programs; the others are the game's pace.
            if (frames > 1 && firstShown)
                std::printf(
                    "the first frame was shown %.0f ms after launch; the frames after it took %.2f ms each\n",
                    *firstShown, static_cast<double>(MillisecondsSince(afterFirst)) / (n - 1));
            break;
        }
        backend->Present();
        // The report's pace starts here and is divided by one frame fewer: 119 for a run of 120. A
        // run of one frame leaves the loop earlier and has no such figures.
        if (frame == 0) {
            firstShown = MillisecondsSinceLaunch();
            afterFirst = Clock::now();
        }
        if (fixedFrames) continue;
        if (signals.paused) {
            // Waits for events in place of the pacer, then goes round again, so a paused window is
            // still redrawn.
            backend->WaitForEvents(kPausedPollSeconds);
            continue;
        }
        const auto seconds = [] {
            return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
        };
        std::this_thread::sleep_for(std::chrono::duration<double>(pacer.TimeToWait(seconds())));
        // The clock is read again after the sleep, so the pacer gets the time the next frame
        // really begins. The target rate is also read each time, so a change applies from the next
        // frame.
        pacer.BeginFrame(seconds(), Time::TargetFrameRate());
    }
    // A closed window and a finished screenshot run both break out of the loop and arrive here.
    world->Quit();  // the game saves
    return 0;
}
