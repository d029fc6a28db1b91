// Activities: approvers, listeners and the times of the last start and stop.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogSink.h"
#include "engine/core/World.h"
#include "library/primitives/Activity.h"

namespace {

// Exercises the start and stop of an activity: tryers are asked for permission, listeners hear
// about the change, and the times of the last start and stop are kept. TryStart and TryStop need
// an approver, while ForceStart and ForceStop go ahead without one. The helpers build delegates
// that write to a shared journal, so a test can tell who was called and in what order. The clock
// is the world's and is stepped by hand.
constexpr const char* kNoTryer =
    "[Activity] - You tried to start an activity which has no tryer (if no one checks if the activity can start, it won't start).";

class ActivityTest : public testing::Test {
protected:
    // The text is captured by value because the delegate outlives this call; the journal is
    // reached through the fixture.
    Delegate<void()> Note(std::string what) {
        return Delegate<void()>([this, what] { journal.push_back(what); });
    }
    // Writes its name before answering, so a refusal also shows in the journal and an approver
    // that was never asked can be told from one that said no.
    Delegate<bool()> Answer(std::string who, bool answer) {
        return Delegate<bool()>([this, who, answer] {
            journal.push_back(who);
            return answer;
        });
    }
    // Quarter seconds add up exactly in binary, and the small margin stops an extra step when the
    // clock is already at the target. Reaching 1.0 from zero takes four steps.
    void AdvanceTo(double seconds) {
        while (Time::TimeSinceStart() < seconds - 1e-6) world.Step(0.25f);
    }

    std::vector<std::string> journal;
    engine::LogCapture log;
    engine::World world;
    Activity<> activity;
};

TEST_F(ActivityTest, TryStartWithoutApproverWarnsAndFailsWhileForceStartStarts) {
    EXPECT_FALSE(activity.TryStart());
    // Without an approver the answer is no, and the start also logs an error, since such an
    // activity could never start by TryStart.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{kNoTryer});
    EXPECT_FALSE(activity.IsActive());
    activity.ForceStart();
    EXPECT_TRUE(activity.IsActive());
}

TEST_F(ActivityTest, TryStopWithoutApproverFailsSilentlyWhileForceStopStops) {
    activity.ForceStart();
    EXPECT_FALSE(activity.TryStop());
    // A missing stop approver refuses as well but logs nothing, unlike a missing start approver.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(activity.IsActive());
    activity.ForceStop();
    EXPECT_FALSE(activity.IsActive());
}

TEST_F(ActivityTest, BypassingTheStateStartsARunningActivityAgain) {
    activity.AddStartListener(Note("started"));
    activity.SetStartTryer(Answer("asked", true));
    activity.ForceStart();
    activity.ForceStart();  // running: nothing
    // Refused for running, before the approver is asked: the journal has no entry for this call.
    EXPECT_FALSE(activity.TryStart());
    // The flag skips the check for running. A forced start still asks nobody, while TryStart with
    // the flag asks the approver first and then starts.
    activity.ForceStart(true);
    EXPECT_TRUE(activity.TryStart(true));
    EXPECT_EQ(journal, (std::vector<std::string>{"started", "started", "asked", "started"}));
}

TEST_F(ActivityTest, ApproversAreAskedInOrderUntilOneRefuses) {
    // The first refusal ends the questions, so "third" is missing from the journal. An Attempt
    // behaves differently: it runs its whole combined tryer.
    activity.SetStartTryer(Answer("first", true) + Answer("second", false) + Answer("third", true));
    EXPECT_FALSE(activity.TryStart());
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(activity.IsActive());
}

TEST_F(ActivityTest, SettingATryerReplacesEveryApproverAndAnEmptyOneRemovesThem) {
    activity.SetStartTryer(Answer("old", false));
    activity.SetStartTryer(Answer("new", true));
    EXPECT_TRUE(activity.TryStart());
    // "old" would have refused; the start succeeds because the second call replaced it instead of
    // adding to it.
    EXPECT_EQ(journal, std::vector<std::string>{"new"});

    // The activity must be stopped first, or the next TryStart would fail for running and never
    // reach the missing approver.
    activity.ForceStop();
    activity.SetStartTryer({});
    EXPECT_FALSE(activity.TryStart());
    EXPECT_TRUE(log.HasError(kNoTryer));
}

TEST_F(ActivityTest, TimesAreKeptOnlyForStartsAndStopsThatHadListeners) {
    activity.SetStartTryer(Answer("start", true));
    activity.SetStopTryer(Answer("stop", true));
    AdvanceTo(1.0);
    EXPECT_TRUE(activity.TryStart());
    EXPECT_TRUE(activity.TryStop());
    // Both changes happened at 1.0, yet the times stay at zero because nobody was listening. A
    // zero therefore doesn't prove that the activity never started.
    EXPECT_EQ(activity.LastStartTime(), 0.0f);
    EXPECT_EQ(activity.LastEndTime(), 0.0f);

    activity.AddStartListener(Note("started"));
    activity.AddStopListener(Note("stopped"));
    AdvanceTo(2.0);
    EXPECT_TRUE(activity.TryStart());
    AdvanceTo(3.0);
    EXPECT_TRUE(activity.TryStop());
    EXPECT_FLOAT_EQ(activity.LastStartTime(), 2.0f);
    EXPECT_FLOAT_EQ(activity.LastEndTime(), 3.0f);
}

// The start time is written after the listeners have run. The listener sees 0 at the first start
// and 1.0 at the second, while the value read afterwards is 2.0.
TEST_F(ActivityTest, ListenersSeeTheTimeOfTheStartBefore) {
    float seen = -1;
    activity.AddStartListener(Delegate<void()>([&] { seen = activity.LastStartTime(); }));
    AdvanceTo(1.0);
    activity.ForceStart();
    // Without this stop the second ForceStart would find the activity running and do nothing.
    activity.ForceStop();
    AdvanceTo(2.0);
    activity.ForceStart();
    EXPECT_FLOAT_EQ(seen, 1.0f);
    EXPECT_FLOAT_EQ(activity.LastStartTime(), 2.0f);
}

struct Listener {
    int calls = 0;
    void Hear() { ++calls; }
};

TEST_F(ActivityTest, AListenerIsRemovedByItsListenerAndMethod) {
    Listener a, b;
    activity.AddStartListener({&a, &Listener::Hear});
    activity.AddStartListener({&b, &Listener::Hear});
    // A newly built delegate is enough to remove the old one, as delegates compare by object and
    // method. The listener on b has the same method but another object, so it stays.
    activity.RemoveStartListener({&a, &Listener::Hear});
    activity.ForceStart();
    EXPECT_EQ(a.calls, 0);
    EXPECT_EQ(b.calls, 1);
}

TEST_F(ActivityTest, StopApproversAndListenersOfAStoppedActivityAreNotCalled) {
    activity.SetStopTryer(Answer("stop", true));
    activity.AddStopListener(Note("stopped"));
    // The approver would agree, but a stopped activity refuses before asking. ForceStop likewise
    // returns without telling the listeners.
    EXPECT_FALSE(activity.TryStop());
    activity.ForceStop();
    EXPECT_TRUE(journal.empty());
}

// Adds an activity with an int parameter; asked records the values its approvers were given,
// including refused ones.
class ParameterActivityTest : public ActivityTest {
protected:
    Activity<int> jump;
    std::vector<int> asked;
};

TEST_F(ParameterActivityTest, ApproversAreAskedWithTheNewParameterWhichIsKeptOnlyOnSuccess) {
    jump.SetStartTryer(Delegate<bool(int)>([this](int height) {
        asked.push_back(height);
        return height < 10;
    }));
    EXPECT_FALSE(jump.TryStart(12));
    // The approver saw 12, but a refused value is not stored, so the default of 0 remains.
    EXPECT_EQ(jump.Parameter(), 0);
    EXPECT_TRUE(jump.TryStart(3));
    EXPECT_EQ(jump.Parameter(), 3);
    EXPECT_FALSE(jump.TryStart(4));  // running
    // 4 is missing because a running activity refuses before it asks.
    EXPECT_EQ(asked, (std::vector<int>{12, 3}));
}

// The parameter is set before the listeners run, the other way round from the start time, so a
// listener can read what it was started with.
TEST_F(ParameterActivityTest, TheParameterIsStoredBeforeTheListenersRun) {
    int seen = -1;
    jump.AddStartListener(Delegate<void()>([&] { seen = jump.Parameter(); }));
    jump.ForceStart(5);
    EXPECT_EQ(seen, 5);
    jump.ForceStart(6);  // running: nothing
    EXPECT_EQ(jump.Parameter(), 5);
}

TEST_F(ParameterActivityTest, StopApproversAreAskedWithTheCurrentParameter) {
    // TryStop takes no value of its own; the approver gets the 8 stored by the start.
    jump.SetStopTryer(Delegate<bool(int)>([this](int height) {
        asked.push_back(height);
        return true;
    }));
    jump.ForceStart(8);
    EXPECT_TRUE(jump.TryStop());
    EXPECT_EQ(asked, std::vector<int>{8});
    EXPECT_FALSE(jump.IsActive());
}

TEST_F(ParameterActivityTest, TryStartWithoutApproverWarns) {
    EXPECT_FALSE(jump.TryStart(1));
    EXPECT_TRUE(log.HasError(kNoTryer));
}

}  // namespace
