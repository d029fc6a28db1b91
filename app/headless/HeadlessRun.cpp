#include "app/headless/HeadlessRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "app/autopilot/Autopilot.h"
#include "app/headless/PlayReport.h"
#include "app/headless/RunSummary.h"
#include "app/reload/HotReload.h"
#include "app/replay/ContentHash.h"
#include "app/replay/InputChannel.h"
#include "app/replay/InputRecording.h"
#include "app/replay/ScratchFolder.h"
#include "app/replay/StoreValues.h"
#include "app/replay/WorldHash.h"
#include "app/setup/WorldSetup.h"
#include "engine/camera/ScreenSize.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "frontend/null/NullBackend.h"
#include "platform/Camera.h"
#include "platform/Time.h"

namespace {

// Headless frames have a fixed length so the same seed and input give the same game.
constexpr float kFrameSeconds = 1.0f / CommandLine::FramesPerSecond;
// So no headless frame ever owes more physics steps than a frame may take, and a run drops no
// game time, whatever the time scale.
static_assert(kFrameSeconds * engine::Clock::kMaxTimeScale / engine::Clock::kFixedDeltaTime <
                  engine::World::kMaxPhysicsStepsPerFrame,
              "a headless frame must stay below the physics step cap at the highest time scale");
// The report looks at the world ten times a second of game time.
constexpr std::uint64_t kFramesPerObservation = 6;
// A run in which nothing at all happens for this long has stopped being a game.
constexpr double kStuckSeconds = 120.0;
// The exit status of a run that got stuck, distinct from failures (1) and refusals (2).
constexpr int kStuckStatus = 3;
// Long runs say how far they are at most this often.
constexpr double kProgressEverySeconds = 5.0;

using Clock = std::chrono::steady_clock;

int Refuse(const std::string& problem) {
    std::fprintf(stderr, "packyard: %s\n", problem.c_str());
    return 2;
}

int Fail(const std::string& problem) {
    std::fprintf(stderr, "packyard: %s\n", problem.c_str());
    return 1;
}

// Holds the loop to `speed` times real time; at 0 it never waits.
class Pacer {
public:
    explicit Pacer(double speed) : _speed(speed), _start(Clock::now()) {}
    void WaitForFrame(std::uint64_t framesDone) const {
        if (_speed <= 0) return;
        const auto due = _start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                      static_cast<double>(framesDone) * kFrameSeconds / _speed));
        std::this_thread::sleep_until(due);
    }

private:
    double _speed;
    Clock::time_point _start;
};

}  // namespace

int RunHeadless(const CommandLine& line) {
    if (std::string problem = CheckRunPaths(line); !problem.empty()) return Refuse(problem);

    std::optional<InputRecording> replay;
    if (line.replayFile) {
        RecordingParse parsed = LoadRecording(*line.replayFile);
        if (!parsed.recording) return Fail("cannot replay " + parsed.error);
        replay = std::move(parsed.recording);
    }
    const std::uint64_t contentHash = HashContentFolder(line.contentDir);
    if (replay && replay->contentHash != contentHash)
        return Fail("cannot replay " + line.replayFile->generic_string() +
                    ": it was recorded on other content than " + line.contentDir.generic_string());

    const std::uint64_t seed = replay ? replay->seed : line.seed;
    const std::uint64_t frames =
        replay ? replay->frames : static_cast<std::uint64_t>(std::llround(line.seconds / kFrameSeconds));

    // A replay plays in a folder of its own (the one --data-dir names, new or empty, or a
    // scratch folder), starting from the save and preferences its recording carries.
    std::optional<ScratchFolder> scratch;
    if (replay && !line.dataDir) {
        std::string error;
        scratch.emplace("packyard-replay", error);
        if (!error.empty()) return Fail("cannot replay " + line.replayFile->generic_string() + ": " + error);
    }
    const engine::DataFolder data = scratch        ? engine::DataFolder(scratch->Path())
                                    : line.dataDir ? engine::DataFolder(*line.dataDir)
                                                   : engine::DataFolder::Default();
    if (std::string error; !data.Create(error)) return Fail("--data-dir: " + error);
    if (replay) {
        if (std::string problem = WriteStartValues(*replay, data); !problem.empty())
            return Fail("cannot replay " + line.replayFile->generic_string() + ": " + problem);
    }

    // A designer's run must not pass on broken content: every error is shown, then the run stops.
    SetUpWorld setUp = SetUpGameWorld({.screen = std::nullopt,
                                       .policy = ContentPolicy::StopOnErrors,
                                       .seed = seed,
                                       .dataFolder = data,
                                       .contentDir = line.contentDir});
    if (!setUp.sceneBuilt) {
        PrintContentErrors(setUp.report, line.contentDir);
        return 1;
    }
    std::unique_ptr<engine::World>& world = setUp.world;
    if (replay) {
        if (std::string problem = StartValuesDiffer(*world, *replay); !problem.empty())
            return Fail("cannot replay " + line.replayFile->generic_string() + ": " + problem);
    }
    // The frames the report observes are also taken as the window would draw them, so the
    // summary can say what drawing costs; every frame would double the time of a headless run.
    const std::unique_ptr<frontend::Backend> backend =
        frontend::CreateNullBackend({engine::kDefaultScreenWidth, engine::kDefaultScreenHeight});
    auto& render = world->Service<engine::RenderSystem>();
    Ref<Camera> camera;
    std::uint64_t drawCalls = 0, framesDrawn = 0;
    int peakDrawCalls = 0;

    InputRecording recording;
    recording.seed = seed;
    recording.contentHash = contentHash;
    recording.frames = frames;
    TakeStartValues(*world, recording);
    InputChannel input(world->Service<engine::UISystem>(), line.recordFile ? &recording : nullptr);

    // A replay is the recorded input alone; the autopilot would add its own on top.
    std::optional<Autopilot> pilot;
    if (line.autopilot && !replay) pilot.emplace(input);
    PlayReport play(stdout);
    std::string stuck;

    std::optional<HotReload> reload;
    if (line.watch) reload.emplace(*world, line.contentDir);
    const Pacer pacer(line.speed);
    const Clock::time_point wallStart = Clock::now();
    Clock::time_point lastProgress = wallStart;
    std::size_t nextEvent = 0;
    std::uint64_t summaryFrames = frames;
    for (std::uint64_t frame = 0; frame < frames; ++frame) {
        input.SetFrame(frame);
        // Game time by the frame count: the loop's clock cannot stop with the time scale.
        const double gameNow = static_cast<double>(frame) * kFrameSeconds;
        if (replay) {
            for (; nextEvent < replay->events.size() && replay->events[nextEvent].frame == frame; ++nextEvent)
                input.Apply(replay->events[nextEvent]);
        } else if (pilot) {
            pilot->Play(gameNow);
        }
        if (reload) reload->Update();
        world->Step(kFrameSeconds);
        const std::uint64_t done = frame + 1;
        // Before a run that got stuck ends at this frame, so its recording holds every check due.
        if (done % InputRecording::FramesPerCheck == 0 && (replay || line.recordFile)) {
            const std::uint64_t hash = HashWorld(*world);
            if (line.recordFile) recording.checks.push_back({done, hash});
            // The reader took the recording only with every check in its place: the k-th at
            // frame k x FramesPerCheck, so each one due is there.
            if (replay && replay->checks[done / InputRecording::FramesPerCheck - 1].hash != hash)
                return Fail("the replay left the recorded game at frame " + std::to_string(done) +
                            " (world hash differs)");
        }
        if (done % kFramesPerObservation == 0) {
            if (!camera) camera = Camera::Main();
            backend->DrawFrame({render, world->Service<engine::UISystem>(), camera.Get()});
            drawCalls += static_cast<std::uint64_t>(backend->Stats().drawCalls);
            peakDrawCalls = std::max(peakDrawCalls, backend->Stats().drawCalls);
            ++framesDrawn;
            const double after = static_cast<double>(done) * kFrameSeconds;
            play.Observe(after);
            if (line.untilWin && play.LevelsWon() > 0) {
                summaryFrames = done;
                break;
            }
            if (pilot && after - play.LastProgress() > kStuckSeconds) {
                const Vec3 player = pilot->PlayerPosition();
                char standing[64];
                std::snprintf(standing, sizeof standing, ", the player standing at (%.1f, %.1f)", player.x,
                              player.z);
                stuck = pilot->Intent() + standing;
                std::printf(
                    "stuck: no money earned or spent and nothing picked up or put down for %.0f s of game time (at %.1f s); the autopilot was %s\n",
                    kStuckSeconds, after, stuck.c_str());
                summaryFrames = done;
                break;
            }
        }
        pacer.WaitForFrame(done);
        const Clock::time_point now = Clock::now();
        if (std::chrono::duration<double>(now - lastProgress).count() >= kProgressEverySeconds) {
            lastProgress = now;
            std::printf("progress: frame %llu of %llu, game time %.1f s\n",
                        static_cast<unsigned long long>(done), static_cast<unsigned long long>(frames),
                        Time::TimeSinceStart());
            std::fflush(stdout);
        }
    }

    RunSummary summary;
    summary.frames = summaryFrames;
    summary.gameSeconds = Time::TimeSinceStart();
    summary.wallSeconds = std::chrono::duration<double>(Clock::now() - wallStart).count();
    summary.worldHash = HashWorld(*world);
    summary.droppedPhysicsSeconds = world->DroppedPhysicsSeconds();
    summary.seed = seed;
    summary.stuck = stuck;
    summary.drawCallsPerFrame =
        framesDrawn ? static_cast<double>(drawCalls) / static_cast<double>(framesDrawn) : 0;
    summary.peakDrawCalls = peakDrawCalls;
    TakeReport(summary, play);
    world->Quit();  // the game saves, so a later run on the same data folder goes on from here

    std::printf("%s\n", SummaryLine(summary).c_str());
    if (line.summaryFile) {
        if (std::string error = SaveSummary(summary, *line.summaryFile); !error.empty()) return Fail(error);
    }
    if (line.recordFile) {
        recording.frames = summaryFrames;
        recording.endHash = summary.worldHash;
        if (std::string error = SaveRecording(recording, *line.recordFile); !error.empty())
            return Fail(error);
    }
    if (!stuck.empty()) return kStuckStatus;
    if (replay && replay->endHash != summary.worldHash)
        return Fail("the replay ended in another world than the recording (world hash " +
                    HashText(summary.worldHash) + ", recorded " + HashText(replay->endHash) + ")");
    return 0;
}
