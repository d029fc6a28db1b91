// Routines: when each awaitable resumes, and when routines stop.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/LogSink.h"
#include "engine/core/World.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace {

// Checks in which frame and phase each awaitable resumes a routine, and what stops a routine or
// leaves it running. Entries carry the frame number, and a marker component writes "each" and
// "late" every frame, so a resume can be placed before, between or after the two phases. Three
// parameterised suites cover the phases, the ways to stop, and the reuse of a stopped routine's
// record; the single tests cover nested routines, timing and routines that stop themselves.
// Routines write through raw pointers, so what they point to must stay alive as long as they can
// resume.
constexpr float kFrame = 1.0f / 60.0f;
using Journal = std::vector<std::string>;

// Gives entries such as "F1:each". Work done before the first step is stamped F0.
std::string Stamp(const char* what) {
    return "F" + std::to_string(Time::FrameCount()) + ":" + what;
}

// Marks the EachFrame and LateFrame phases in the journal so resumes can be placed between them.
class PhaseMarker : public Component {
public:
    explicit PhaseMarker(Journal* j) : _journal(j) {}
    void EachFrame() override { _journal->push_back(Stamp("each")); }
    void LateFrame() override { _journal->push_back(Stamp("late")); }

private:
    Journal* _journal;
};

// Hosts routines; the routines are free functions so tests can compose them.
class Host : public Component {};

// The awaitable is taken by value, so it lives in the coroutine's frame; a reference would outlast
// the temporary that callers pass.
Routine Await(Journal* j, auto awaitable, const char* label) {
    j->push_back(Stamp("start"));
    co_await awaitable;
    j->push_back(Stamp(label));
}

// Never ends by itself, so it runs until something stops it. It adds one per frame, which makes
// the counter equal to the number of frames it survived.
Routine Forever(int* resumes) {
    for (;;) {
        co_await NextFrame{};
        ++*resumes;
    }
}

// Member order matters: the journal is declared before the world and so outlives it, and the world
// exists before the constructor body creates nodes in it.
struct Fixture {
    Journal journal;
    engine::World world;
    Host* host = nullptr;

    Fixture() {
        SceneNode& n = Scene::CreateNode("host");
        n.AddComponent<PhaseMarker>(&journal);
        host = &n.AddComponent<Host>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
};

struct AwaitCase {
    const char* name;
    // A function that makes the routine, not a routine: a coroutine object runs only once, and the
    // journal it writes to does not exist until the test runs.
    std::function<Routine(Journal*)> routine;
    Journal expected;  // started in frame 1 between EachFrame and LateFrame
};

void PrintTo(const AwaitCase& c, std::ostream* os) {
    *os << c.name;
}

class AwaitablePhases : public testing::TestWithParam<AwaitCase> {};

// A starter that runs the routine from EachFrame of frame 1, after the marker's EachFrame.
class Starter : public Component {
public:
    explicit Starter(std::function<Routine(Journal*)> r, Journal* j) : _routine(std::move(r)), _journal(j) {}
    void EachFrame() override {
        // EachFrame comes every frame, and the test on the count keeps the routine from being
        // started again in later ones.
        if (Time::FrameCount() == 1) StartRoutine(_routine(_journal));
    }

private:
    std::function<Routine(Journal*)> _routine;
    Journal* _journal;
};

TEST_P(AwaitablePhases, ResumeInTheirPhaseAndFrame) {
    Journal journal;
    engine::World world;
    SceneNode& n = Scene::CreateNode("host");
    // Added before the starter so that "F1:each" is written ahead of "F1:start", as every expected
    // list assumes.
    n.AddComponent<PhaseMarker>(&journal);
    n.AddComponent<Starter>(GetParam().routine, &journal);
    // Eight frames cover the longest wait in the table, which resumes in frame 7.
    for (int i = 0; i < 8; ++i) world.Step(kFrame);
    Journal relevant;
    // Keeps every entry of the routine but the phase marks of frames 1 and 2 only, so "F7:resumed"
    // stands without marks around it. Labels must therefore contain neither "each" nor "late".
    for (const std::string& line : journal)
        if (line.find("each") == std::string::npos && line.find("late") == std::string::npos)
            relevant.push_back(line);
        else if (line.rfind("F1:", 0) == 0 || line.rfind("F2:", 0) == 0)
            relevant.push_back(line);
    EXPECT_EQ(relevant, GetParam().expected);
}

// The position of "resumed" is what each row checks: NextFrame falls between the two phases of
// frame 2, EndOfFrame after the late phase of frame 1, and a physics step ahead of the each phase.
INSTANTIATE_TEST_SUITE_P(
    Awaitables, AwaitablePhases,
    testing::Values(AwaitCase{"NextFrameResumesAfterEachFrameOfTheNextFrame",
                              [](Journal* j) { return Await(j, NextFrame{}, "resumed"); },
                              {"F1:each", "F1:start", "F1:late", "F2:each", "F2:resumed", "F2:late"}},
                    AwaitCase{"ZeroSecondsIsTheNextFrame",
                              [](Journal* j) { return Await(j, WaitForSeconds(0), "resumed"); },
                              {"F1:each", "F1:start", "F1:late", "F2:each", "F2:resumed", "F2:late"}},
                    AwaitCase{"EndOfFrameResumesInTheSameFrameAfterLateFrame",
                              [](Journal* j) { return Await(j, EndOfFrame{}, "resumed"); },
                              {"F1:each", "F1:start", "F1:late", "F1:resumed", "F2:each", "F2:late"}},
                    AwaitCase{"PhysicsStepResumesBeforeTheNextEachFrame",
                              [](Journal* j) { return Await(j, NextPhysicsStep{}, "resumed"); },
                              // 1/60 s frames: the first 0.02 s step falls in frame 2.
                              {"F1:each", "F1:start", "F1:late", "F2:resumed", "F2:each", "F2:late"}},
                    AwaitCase{"TimedWaitResumesWhenItsTimeHasCome",
                              // Started at 1/60 s, due at 1/60 + 0.1 s = frame 7.
                              [](Journal* j) { return Await(j, WaitForSeconds(0.1f), "resumed"); },
                              {"F1:each", "F1:start", "F1:late", "F2:each", "F2:late", "F7:resumed"}}),
    [](const testing::TestParamInfo<AwaitCase>& p) { return std::string(p.param.name); });

// No frame is stepped, so the entry can only come from StartRoutine itself, and the resume must
// not be there yet.
TEST(RoutineTest, StartingRunsAtOnceUpToTheFirstWait) {
    Fixture f;
    f.host->StartRoutine(Await(&f.journal, NextFrame{}, "resumed"));
    EXPECT_EQ(f.journal, (Journal{"F0:start"}));
}

TEST(RoutineTest, TimedWaitFollowsScaledTime) {
    Fixture f;
    int resumes = 0;
    // The counter is passed as a parameter and not captured: parameters are copied into the
    // coroutine's frame, while captures stay in the lambda object.
    auto wait = [](int* r) -> Routine {
        co_await WaitForSeconds(0.5f);
        ++*r;
    };
    Time::SetTimeScale(0.5f);
    f.host->StartRoutine(wait(&resumes));
    f.Frames(59);  // 59 frames at half speed are 0.49 s of game time
    EXPECT_EQ(resumes, 0);
    // 61 frames at half speed are about 0.508 s, past the wait of 0.5 s. Frame 60 lands right on
    // the limit, where rounding could decide, so nothing is checked there.
    f.Frames(2);
    EXPECT_EQ(resumes, 1);
}

// One way of changing the owner. The action runs between frames, on a routine that has already
// resumed twice.
struct StopCase {
    const char* name;
    std::function<void(Fixture&, RoutineHandle)> act;
    bool keepsRunning;
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class RoutineStops : public testing::TestWithParam<StopCase> {};

TEST_P(RoutineStops, AsTheOwnerChanges) {
    Fixture f;
    int resumes = 0;
    RoutineHandle h = f.host->StartRoutine(Forever(&resumes));
    f.Frames(2);
    ASSERT_EQ(resumes, 2);
    GetParam().act(f, h);
    f.Frames(1);  // a destroy takes effect at the end of this frame
    // Read after the frame in which a deferred destroy takes effect, so that a last resume in that
    // frame does not count as still running.
    int before = resumes;
    f.Frames(3);
    // The handle and the counter are checked separately: a routine could report itself stopped and
    // still be resumed, or the reverse.
    EXPECT_EQ(h.IsRunning(), GetParam().keepsRunning);
    EXPECT_EQ(resumes > before, GetParam().keepsRunning);
}

// Deactivating the node stops its routines, while disabling the component alone does not. The last
// row shows that a handle works only through the component that started the routine.
INSTANTIATE_TEST_SUITE_P(
    Owners, RoutineStops,
    testing::Values(
        StopCase{"StopThroughHandle", [](Fixture& f, RoutineHandle h) { f.host->StopRoutine(h); }, false},
        StopCase{"StopAll", [](Fixture& f, RoutineHandle) { f.host->StopAllRoutines(); }, false},
        StopCase{"DeactivateNode", [](Fixture& f, RoutineHandle) { f.host->Node().SetActive(false); }, false},
        StopCase{"DeactivateParent",
                 [](Fixture& f, RoutineHandle) {
                     SceneNode& parent = Scene::CreateNode("parent");
                     // The host's own active flag is left alone; its routine must stop because it
                     // became inactive through its parent.
                     f.host->Node().SetParent(&parent);
                     parent.SetActive(false);
                 },
                 false},
        StopCase{"DestroyNode", [](Fixture& f, RoutineHandle) { Scene::Destroy(f.host->Node()); }, false},
        StopCase{"DestroyComponent", [](Fixture& f, RoutineHandle) { Scene::Destroy(*f.host); }, false},
        StopCase{"DisableComponentOnly", [](Fixture& f, RoutineHandle) { f.host->SetEnabled(false); }, true},
        StopCase{
            "OtherComponentCannotStopIt",
            [](Fixture&, RoutineHandle h) { Scene::CreateNode("other").AddComponent<Host>().StopRoutine(h); },
            true}),
    [](const testing::TestParamInfo<StopCase>& p) { return std::string(p.param.name); });

// Waits on the same awaitable object again and again, so it also checks that one can be reused.
// The callback may be empty and is then skipped.
Routine Repeat(auto awaitable, int* resumes, std::function<void()> onResume) {
    for (;;) {
        co_await awaitable;
        ++*resumes;
        if (onResume) onResume();
    }
}

struct WaitKindCase {
    const char* name;
    std::function<Routine(int*, std::function<void()>)> repeat;
};

void PrintTo(const WaitKindCase& c, std::ostream* os) {
    *os << c.name;
}

class StoppedInItsPhase : public testing::TestWithParam<WaitKindCase> {};

// The first of two routines on the same wait stops the second each time it resumes: the
// second, already in the phase's list behind it, must be skipped, and the record it leaves
// serves the next routine started as if it were new.
TEST_P(StoppedInItsPhase, ByAnEarlierRoutineIsSkippedAndItsRecordServesTheNext) {
    Fixture f;
    int stopperResumes = 0, victimResumes = 0, nextResumes = 0;
    // Declared ahead of the stopper, whose callback refers to it. StartRoutine runs the stopper
    // only to its first wait, so the callback is not called before the handle has been filled in.
    RoutineHandle victim;
    const auto& repeat = GetParam().repeat;
    f.host->StartRoutine(repeat(&stopperResumes, [&] { f.host->StopRoutine(victim); }));
    // Must be started second: in front of the stopper it would resume once before being stopped,
    // and its count would be 1.
    victim = f.host->StartRoutine(repeat(&victimResumes, {}));
    // 12 frames are 0.2 s, enough for every kind of wait in the table to resume, the 0.02 s
    // physics step included.
    f.Frames(12);
    // Without this the zero below would prove nothing, since a stopper that never ran stops
    // nobody.
    EXPECT_GT(stopperResumes, 0);
    EXPECT_EQ(victimResumes, 0);
    EXPECT_FALSE(victim.IsRunning());
    RoutineHandle next = f.host->StartRoutine(repeat(&nextResumes, {}));
    f.Frames(12);
    // The stopper is still running and stops the old handle at each resume. The new routine
    // survives only if that handle no longer matches the record it took over.
    EXPECT_TRUE(next.IsRunning());
    EXPECT_GT(nextResumes, 0);
}

INSTANTIATE_TEST_SUITE_P(
    WaitKinds, StoppedInItsPhase,
    testing::Values(
        WaitKindCase{"NextFrame",
                     [](int* r, std::function<void()> f) { return Repeat(NextFrame{}, r, std::move(f)); }},
        WaitKindCase{
            "TimedWait",
            [](int* r, std::function<void()> f) { return Repeat(WaitForSeconds(kFrame), r, std::move(f)); }},
        WaitKindCase{"EndOfFrame",
                     [](int* r, std::function<void()> f) { return Repeat(EndOfFrame{}, r, std::move(f)); }},
        WaitKindCase{
            "PhysicsStep",
            [](int* r, std::function<void()> f) { return Repeat(NextPhysicsStep{}, r, std::move(f)); }}),
    [](const testing::TestParamInfo<WaitKindCase>& p) { return std::string(p.param.name); });

// The tracker is a local of the coroutine, so its destructor tells when the frame is released.
TEST(RoutineTest, StoppedRoutineIsNotResumedAndItsFrameIsDestroyed) {
    struct Tracker {
        bool* destroyed;
        ~Tracker() { *destroyed = true; }
    };
    Fixture f;
    bool destroyed = false;
    bool resumed = false;
    auto body = [](bool* d, bool* r) -> Routine {
        Tracker t{d};
        co_await NextFrame{};
        *r = true;
    };
    RoutineHandle h = f.host->StartRoutine(body(&destroyed, &resumed));
    f.host->StopRoutine(h);
    // The routine is suspended when it is stopped, so its frame goes at once, without waiting for
    // a step.
    EXPECT_TRUE(destroyed);
    // Frames in which an entry left behind in the wait list would have resumed it.
    f.Frames(2);
    EXPECT_FALSE(resumed);
}

Routine Child(Journal* j) {
    j->push_back(Stamp("child-start"));
    co_await NextFrame{};
    j->push_back(Stamp("child-end"));
}

// Awaiting a routine runs it inside this one: the child starts at once, and the parent goes on in
// the same frame in which the child ends.
Routine Parent(Journal* j) {
    co_await Child(j);
    j->push_back(Stamp("parent-after-child"));
    co_await NextFrame{};
    j->push_back(Stamp("parent-end"));
}

// A routine that stops itself is released at its wait, in the middle of a frame phase, and its
// locals are destroyed then; what they start and stop concerns only the routines they name,
// even one that takes over the released record.
TEST(RoutineTest, RoutineStartedAndStoppedAsAnotherIsReleasedLeavesTheRestRunning) {
    struct StartsAndStopsOnExit {
        Host* host;
        int* resumes;
        RoutineHandle* started;
        ~StartsAndStopsOnExit() {
            *started = host->StartRoutine(Forever(resumes));
            host->StopRoutine(*started);
        }
    };
    Fixture f;
    // A second host, because StopAllRoutines on the first must not reach the routines started
    // here.
    Host& other = Scene::CreateNode("other").AddComponent<Host>();
    int startedResumes = 0, otherResumes = 0;
    RoutineHandle started;
    auto stopsItself = [](Host* self, Host* o, int* resumes, RoutineHandle* handle) -> Routine {
        StartsAndStopsOnExit onExit{o, resumes, handle};
        co_await NextFrame{};
        // The routine is running at this moment, so it carries on to the wait below and is
        // released there. That runs the destructor of onExit, which starts and stops a routine on
        // the other host.
        self->StopAllRoutines();
        co_await NextFrame{};
    };
    f.host->StartRoutine(stopsItself(f.host, &other, &startedResumes, &started));
    other.StartRoutine(Forever(&otherResumes));
    f.Frames(3);
    // Shows that the destructor ran and stored a handle. The started routine got only as far as
    // its first wait, hence the zero resumes.
    EXPECT_NE(started, RoutineHandle{});
    EXPECT_FALSE(started.IsRunning());
    EXPECT_EQ(startedResumes, 0);
    // One resume per frame for three frames: the release during frame 1 neither skipped nor
    // stopped it.
    EXPECT_EQ(otherResumes, 3);
}

TEST(RoutineTest, ChildRunsToItsEndInsideTheParent) {
    Fixture f;
    f.host->StartRoutine(Parent(&f.journal));
    f.Frames(3);
    Journal got;
    for (auto& l : f.journal)
        if (l.find("each") == std::string::npos && l.find("late") == std::string::npos) got.push_back(l);
    // The child waits once, from frame 0 to 1, and its end and the parent's next line share F1.
    // The parent's own wait then ends in F2.
    EXPECT_EQ(got, (Journal{"F0:child-start", "F1:child-end", "F1:parent-after-child", "F2:parent-end"}));
}

TEST(RoutineTest, StoppingTheParentStopsItsChild) {
    Fixture f;
    RoutineHandle h = f.host->StartRoutine(Parent(&f.journal));
    // Stopped in frame 0, when the child has started and is at its wait.
    f.host->StopRoutine(h);
    f.Frames(3);
    // The child would have written this in frame 1, well within the three frames stepped.
    EXPECT_EQ(std::count(f.journal.begin(), f.journal.end(), "F1:child-end"), 0);
}

// The counterpart of the test above: a routine handed to StartRoutine is not a child of the one
// that started it, and belongs to the component it was started on.
TEST(RoutineTest, RoutineStartedSeparatelyOutlivesItsStarter) {
    Fixture f;
    int resumes = 0;
    Host& other = Scene::CreateNode("other").AddComponent<Host>();
    auto starter = [](Host* o, int* r) -> Routine {
        o->StartRoutine(Forever(r));
        co_await NextFrame{};
        co_await NextFrame{};
    };
    RoutineHandle h = f.host->StartRoutine(starter(&other, &resumes));
    f.host->StopRoutine(h);
    f.Frames(3);
    // The inner routine began before its starter was stopped, and it resumes in each of the three
    // frames.
    EXPECT_EQ(resumes, 3);
}

TEST(RoutineTest, EndOfFrameFindsANodeDestroyedThisFrameGone) {
    Fixture f;
    SceneNode& doomed = Scene::CreateNode("doomed");
    bool gone = false;
    // Takes a Ref and not a plain reference, since the node is gone by the time it is read again
    // and only a Ref can tell.
    auto check = [](Ref<SceneNode> n, bool* g) -> Routine {
        // The destroy is deferred, and the end-of-frame wait resumes after it has been carried
        // out, so code after that wait already sees the node as missing.
        Scene::Destroy(*n);
        co_await EndOfFrame{};
        *g = !n;
    };
    f.host->StartRoutine(check(Ref<SceneNode>(&doomed), &gone));
    f.Frames(1);
    EXPECT_TRUE(gone);
}

TEST(RoutineTest, RoutineThatDeactivatesItsOwnNodeStopsAtItsWait) {
    Fixture f;
    bool resumed = false;
    auto body = [](Host* h, bool* r) -> Routine {
        // Stops the routine while it is running. It goes on to its next wait, which it reaches
        // within StartRoutine, so the returned handle is already stopped.
        h->Node().SetActive(false);
        co_await NextFrame{};
        *r = true;
    };
    RoutineHandle h = f.host->StartRoutine(body(f.host, &resumed));
    EXPECT_FALSE(h.IsRunning());
    // Activating the node again does not bring back a routine that was stopped.
    f.host->Node().SetActive(true);
    f.Frames(2);
    EXPECT_FALSE(resumed);
}

TEST(RoutineTest, RoutineCannotStartOnAnInactiveNode) {
    Fixture f;
    f.host->Node().SetActive(false);
    int resumes = 0;
    // Set up before the start so that it catches the error.
    engine::LogCapture log;
    RoutineHandle h = f.host->StartRoutine(Forever(&resumes));
    // The refusal comes back as a handle that is not running, together with an error that names
    // the node.
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(log.HasError("Routine not started: node \"host\" is inactive"));
}

}  // namespace
