// When tweens end, what runs then, and in which phase of the frame.

#include <limits>

#include "tests/engine/tween/TweenFixture.h"

namespace {

Routine AwaitTween(Journal* journal, Tween tween) {
    journal->push_back(Stamp("waiting"));
    co_await tween.Completion();
    journal->push_back(Stamp("resumed"));
}

Routine AwaitSeconds(Journal* journal, float seconds) {
    co_await WaitForSeconds(seconds);
    journal->push_back(Stamp("timed wait"));
}

// Marks EachFrame and LateFrame so that resumes can be placed between them.
class PhaseMarker : public Component {
public:
    explicit PhaseMarker(Journal* journal) : _journal(journal) {}
    void EachFrame() override {
        if (Time::FrameCount() == 30) _journal->push_back(Stamp("each"));
    }
    void LateFrame() override {
        if (Time::FrameCount() == 30) _journal->push_back(Stamp("late"));
    }

private:
    Journal* _journal;
};

// A tween and a timed wait of the same length end in the same frame; the tween's callback
// runs in the tween phase and its waiters resume after it, before LateFrame.
TEST_F(TweenTest, CompletionRunsInTheTweenPhaseAndWakesWaitersAfterTheCallback) {
    Scene::CreateNode("marker").AddComponent<PhaseMarker>(&journal);
    Host& host = MakeHost();
    SceneNode& truck = Scene::CreateNode("truck");
    Tween drive =
        Tweens::Move(truck, {0, 0, 5}, 0.5f).OnComplete([this] { journal.push_back(Stamp("callback")); });
    host.StartRoutine(AwaitSeconds(&journal, 0.5f));
    host.StartRoutine(AwaitTween(&journal, drive));
    Frames(30);
    EXPECT_EQ(journal, (Journal{"F0:waiting", "F30:each", "F30:timed wait", "F30:callback", "F30:resumed",
                                "F30:late"}));
}

struct Ending {
    const char* name;
    void (*end)(SceneNode& node);
};

// However a tween dies early, its callback never runs, the node stays where it was, and
// the routines waiting for it resume in a tween phase, not inside the call that ended it.
TEST_F(TweenTest, ATweenThatDiesEarlyRunsNoCallbackAndReleasesItsWaiters) {
    const Ending endings[] = {
        {"kill", [](SceneNode& n) { EXPECT_EQ(Tweens::Kill(n), 2); }},
        {"destroy", [](SceneNode& n) { Scene::Destroy(n); }},
        {"destroy at once", [](SceneNode& n) { Scene::DestroyImmediate(n); }},
    };
    Host& host = MakeHost();
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        journal.clear();
        SceneNode& model = Scene::CreateNode("money model");
        Ref<SceneNode> modelRef(model);
        int callbacks = 0;
        Tween jump = Tweens::Jump(model, {0, 0, 4}, 1, 1, 1).OnComplete([&] { ++callbacks; });
        Tweens::Scale(model, 0, 1).OnComplete([&] { ++callbacks; });
        host.StartRoutine(AwaitTween(&journal, jump));
        Frames(10);
        const Vec3 stoppedAt = model.Position();
        ending.end(model);
        EXPECT_EQ(journal.size(), 1u);
        Frames(2);
        EXPECT_FALSE(jump.IsActive());
        ASSERT_EQ(journal.size(), 2u);
        EXPECT_EQ(journal[1].substr(journal[1].find(':')), ":resumed");
        Frames(60);
        EXPECT_EQ(callbacks, 0);
        if (modelRef) {
            EXPECT_EQ(modelRef->Position(), stoppedAt);
            EXPECT_FALSE(Tweens::IsTweening(*modelRef));
        }
    }
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// A destroy request stops the routines of the doomed tree at once: a routine waiting for its
// node's tween, which the request kills, never wakes on the node that is going.
TEST_F(TweenTest, ADestroyRequestStopsTheRoutinesOfTheDoomedTree) {
    struct Flyer : Component {
        explicit Flyer(Journal* into) : journal(into) {}
        void Disabled() override { journal->push_back(Stamp("disabled")); }
        Journal* journal;
    };
    SceneNode& note = Scene::CreateNode("note");
    Flyer& flyer = Scene::CreateNode("model", &note).AddComponent<Flyer>(&journal);
    flyer.StartRoutine(AwaitTween(&journal, Tweens::Move(note, {0, 0, 4}, 1)));
    Frames(10);
    Scene::Destroy(note);
    Frames(2);
    EXPECT_EQ(journal, (Journal{"F0:waiting", "F11:disabled"}));
}

// The tweens of children die with a destroyed parent (a level going away mid-flight), also
// when the flight would land in the very frame the level goes.
TEST_F(TweenTest, DestroyingAParentKillsTheTweensOfItsChildren) {
    SceneNode& level = Scene::CreateNode("level");
    SceneNode& note = Scene::CreateNode("note", &level);
    int credited = 0;
    Tweens::Move(note, {1, 2, 3}, 0.5f).OnComplete([&] { ++credited; });
    Frames(29);  // the tween ends in frame 30, before that frame's destroy queue
    Scene::Destroy(level);
    Frames(60);
    EXPECT_EQ(credited, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// A property tween dies with its component even when the node stays.
TEST_F(TweenTest, APropertyTweenDiesWithItsComponent) {
    struct Image : Component {
        float alpha = 1;
    };
    SceneNode& node = Scene::CreateNode("fade");
    Image& image = node.AddComponent<Image>();
    const TweenFloatProperty alpha{
        [](const Component& c) { return static_cast<const Image&>(c).alpha; },
        [](Component& c, float value) { static_cast<Image&>(c).alpha = value; },
    };
    int done = 0;
    Tween fade = Tweens::Property(image, alpha, 0, 1).OnComplete([&] { ++done; });
    Frames(5);
    Scene::DestroyImmediate(image);
    Frames(1);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(node));
    Frames(60);
    EXPECT_EQ(done, 0);
}

// The drop of a carried box: its jump's callback kills what still runs on the node. The
// rotation of the same length was started first and has already landed; a longer tween
// dies without its callback. A tween started from a callback first moves in the next frame.
TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
    SceneNode& box = Scene::CreateNode("box");
    box.SetLocalRotation(Quat::Euler({0, 120, 0}));
    Journal& j = journal;
    Tweens::LocalRotate(box, {0, 0, 0}, 0.5f).OnComplete([&j] { j.push_back(Stamp("rotated")); });
    Tweens::Scale(box, 2, 2).OnComplete([&j] { j.push_back(Stamp("scaled")); });
    Tweens::Jump(box, {4, 0, 0}, 1, 1, 0.5f).OnComplete([&box, &j] {
        j.push_back(Stamp("landed"));
        EXPECT_EQ(Tweens::Kill(box), 1);
        Tweens::Move(box, {4, 0, 2}, 0.5f).SetEase(EaseCurve::Linear).OnComplete([&j] {
            j.push_back(Stamp("moved on"));
        });
        Tweens::Scale(box, 3, 0).OnComplete([&j] { j.push_back(Stamp("instant")); });
    });
    Frames(30);
    EXPECT_EQ(box.LocalRotation(), Quat::Identity());
    EXPECT_EQ(box.Position(), Vec3(4, 0, 0));
    Frames(1);
    EXPECT_EQ(journal.back(), "F31:instant");
    ExpectNear(box.Position(), {4, 0, 2.0f / 30}, 1e-3f);
    Frames(29);
    EXPECT_EQ(journal, (Journal{"F30:rotated", "F30:landed", "F31:instant", "F60:moved on"}));
    EXPECT_EQ(box.Position(), Vec3(4, 0, 2));
}

// Durations computed from content can come out as nonsense; such a tween still ends, at the
// next tween phase, on its end value and with its callback. A bad delay is no delay.
TEST_F(TweenTest, ANonsenseDurationCompletesAtTheNextTweenPhase) {
    const float nonsense[] = {0, -1, std::numeric_limits<float>::quiet_NaN(),
                              std::numeric_limits<float>::infinity()};
    for (float seconds : nonsense) {
        SCOPED_TRACE(seconds);
        SceneNode& note = Scene::CreateNode("note");
        int arrived = 0;
        Tweens::Move(note, {1, 2, 3}, seconds).SetDelay(seconds).OnComplete([&] { ++arrived; });
        Frames(1);
        EXPECT_EQ(note.Position(), Vec3(1, 2, 3));
        EXPECT_EQ(arrived, 1);
    }
}

// A cast from a bad number is no curve; the tween eases on the default one.
TEST_F(TweenTest, AnUnknownEaseUsesTheDefault) {
    SceneNode& box = Scene::CreateNode("box");
    Tweens::Move(box, {8, 0, 0}, 1).SetEase(static_cast<EaseCurve>(200));
    Frames(30);
    EXPECT_NEAR(box.Position().x, 6, 1e-3);
}

// Handles check their generation: a handle whose tween has ended changes nothing, not even
// a newer tween that now uses the same storage, and waiting for it does not wait.
TEST_F(TweenTest, AnEndedTweensHandleIsInert) {
    SceneNode& box = Scene::CreateNode("box");
    Tween first = Tweens::Move(box, {1, 0, 0}, 0);
    Frames(1);
    EXPECT_FALSE(first.IsActive());
    Tween second = Tweens::Move(box, {2, 0, 0}, 0.5f).SetEase(EaseCurve::Linear);
    EXPECT_EQ(second.slot, first.slot);
    int calls = 0;
    first.SetDelay(5).ChangeEndValue({9, 9, 9}, 5).OnComplete([&] { ++calls; });
    EXPECT_EQ(Tween{}.SetEase(EaseCurve::InBack), Tween{});
    Host& host = MakeHost();
    host.StartRoutine(AwaitTween(&journal, first));
    EXPECT_EQ(journal, (Journal{"F1:waiting", "F1:resumed"}));
    Frames(30);
    EXPECT_EQ(box.Position(), Vec3(2, 0, 0));
    EXPECT_EQ(calls, 0);
}

// A stopped routine that waited for a tween is not resumed when the tween ends.
TEST_F(TweenTest, AStoppedWaiterStaysStopped) {
    Host& host = MakeHost();
    SceneNode& truck = Scene::CreateNode("truck");
    Tween drive = Tweens::Move(truck, {3, 0, 0}, 0.2f);
    RoutineHandle waiting = host.StartRoutine(AwaitTween(&journal, drive));
    host.StopRoutine(waiting);
    Frames(20);
    EXPECT_EQ(journal, (Journal{"F0:waiting"}));
}

}  // namespace
