// Attempts, messages and observable values.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "library/primitives/Attempt.h"
#include "library/primitives/Message.h"
#include "library/primitives/Value.h"

namespace {

// Covers three ways of telling listeners something: an attempt that must be approved first, a
// message that is simply sent, and a value that reports its changes. Listeners write to the
// journal or a local, and the tests compare what arrived and in what order. The times of the last
// success or send come from the world's clock, which AdvanceTo moves.
class MessagesTest : public testing::Test {
protected:
    // Steps by quarter seconds, which add up exactly; the small margin avoids one step too many.
    void AdvanceTo(double seconds) {
        while (Time::TimeSinceStart() < seconds - 1e-6) world.Step(0.25f);
    }

    std::vector<std::string> journal;
    engine::World world;
};

TEST_F(MessagesTest, AttemptWithoutTryerFails) {
    Attempt<> attempt;
    attempt.AddListener(Delegate<void()>([this] { journal.push_back("ran"); }));
    EXPECT_FALSE(attempt.Try());
    EXPECT_TRUE(journal.empty());
}

TEST_F(MessagesTest, CombinedTryerRunsWholeAndItsLastAnswerDecides) {
    Attempt<> attempt;
    // Both parts run and the last answer counts, so the "yes" before it has no effect. An activity
    // would stop asking at the first refusal instead.
    attempt.SetTryer(Delegate<bool()>([this] {
                         journal.push_back("yes");
                         return true;
                     }) +
                     Delegate<bool()>([this] {
                         journal.push_back("no");
                         return false;
                     }));
    attempt.AddListener(Delegate<void()>([this] { journal.push_back("ran"); }));
    EXPECT_FALSE(attempt.Try());
    EXPECT_EQ(journal, (std::vector<std::string>{"yes", "no"}));
}

TEST_F(MessagesTest, AttemptPassesItsArgumentsAndKeepsTheTimeOfSuccessesWithListeners) {
    Attempt<int, std::string> attempt;
    attempt.SetTryer(Delegate<bool(int, std::string)>([](int n, std::string) { return n > 0; }));
    AdvanceTo(1.0);
    // Succeeds at 1.0, but with no listener the time isn't written and stays 0.
    EXPECT_TRUE(attempt.Try(1, "no one listens"));
    EXPECT_EQ(attempt.LastExecutionTime(), 0.0f);

    attempt.AddListener(Delegate<void(int, std::string)>(
        [this](int n, std::string s) { journal.push_back(std::to_string(n) + s); }));
    AdvanceTo(2.0);
    // A refused try doesn't reach the listener, so "0refused" never enters the journal.
    EXPECT_FALSE(attempt.Try(0, "refused"));
    EXPECT_TRUE(attempt.Try(2, "boxes"));
    EXPECT_EQ(journal, std::vector<std::string>{"2boxes"});
    EXPECT_FLOAT_EQ(attempt.LastExecutionTime(), 2.0f);
}

TEST_F(MessagesTest, SendSetsTheTimeBeforeCallingAndKeepsItWithoutListeners) {
    Message<> message;
    AdvanceTo(1.0);
    message.Send();
    // Sending to nobody leaves the time alone, so zero can also mean that no one was listening.
    EXPECT_EQ(message.LastCallTime(), 0.0f);

    float seen = -1;
    message.AddListener(Delegate<void()>([&] { seen = message.LastCallTime(); }));
    AdvanceTo(2.0);
    message.Send();
    // The listener reads the time of the very send that called it. An activity writes its start
    // time after the listeners, so there a listener sees the start before.
    EXPECT_FLOAT_EQ(seen, 2.0f);

    // Clear removes the listeners but not the time: the send at 3.0 reaches nobody and 2.0 stays.
    message.Clear();
    AdvanceTo(3.0);
    message.Send();
    EXPECT_FLOAT_EQ(message.LastCallTime(), 2.0f);
}

TEST_F(MessagesTest, ListenersAddedOrRemovedDuringASendTakeEffectAtTheNext) {
    Message<int> message;
    // Both delegates are kept in variables because a lambda's delegate equals only its own copies;
    // removing a newly wrapped one would find nothing.
    Delegate<void(int)> late([this](int n) { journal.push_back("late" + std::to_string(n)); });
    Delegate<void(int)> second([this](int n) { journal.push_back("second" + std::to_string(n)); });
    message.AddListener(Delegate<void(int)>([&](int n) {
        journal.push_back("first" + std::to_string(n));
        message.RemoveListener(second);
        message.AddListener(late);
    }));
    message.AddListener(second);
    message.Send(1);
    // The send goes through the listeners as they were when it began. "second" still runs although
    // it was just removed, and "late" waits for the next send.
    EXPECT_EQ(journal, (std::vector<std::string>{"first1", "second1"}));
}

TEST_F(MessagesTest, MessagesCarryUpToThreeArguments) {
    Message<int, float, std::string> message;
    message.AddListener(Delegate<void(int, float, std::string)>([this](int a, float b, std::string c) {
        journal.push_back(std::to_string(a + static_cast<int>(b)) + c);
    }));
    message.Send(1, 2.0f, "!");
    EXPECT_EQ(journal, std::vector<std::string>{"3!"});
}

// Adds a counter for tests that care how often a value reported, not what it reported.
class ValueTest : public MessagesTest {
protected:
    // The same counter serves values of different types, so its count runs on across them within a
    // test.
    template <class T>
    void Listen(Value<T>& value) {
        value.AddChangeListener(Delegate<void(T)>([this](T) { ++calls; }));
    }
    int calls = 0;
};

TEST_F(ValueTest, SetCallsOnlyOnAChangeWhileForcedUpdatesAlwaysCall) {
    Value<int> value(4);
    std::vector<int> heard;
    value.AddChangeListener(Delegate<void(int)>([&](int v) { heard.push_back(v); }));
    // Equal to the current value, so nobody is told. The forced 5 further down is heard although
    // it changes nothing, and 6 is stored in silence.
    value.Set(4);
    value.Set(5);
    value.SetAndForceUpdate(5);
    value.SetAndDontUpdate(6);
    EXPECT_EQ(heard, (std::vector<int>{5, 5}));
    EXPECT_EQ(value.Get(), 6);
    // The silent update moves the previous value too: 5 became the previous when 6 was stored.
    EXPECT_EQ(value.GetPreviousValue(), 5);
}

TEST_F(ValueTest, FilterRewritesTheNewValueAndThePreviousIsTheOldCurrent) {
    Value<int> value(50);
    value.SetFilter(Value<int>::Filter([](int, int v) { return std::clamp(v, 0, 100); }));
    value.Set(120);
    EXPECT_EQ(value.Get(), 100);
    EXPECT_EQ(value.GetPreviousValue(), 50);
    // The filter turns 130 into 100, which is already current. The previous value still moves from
    // 50 to 100, so it is the value before the last Set, not the last different one.
    value.Set(130);
    EXPECT_EQ(value.Get(), 100);
    EXPECT_EQ(value.GetPreviousValue(), 100);

    // An empty filter removes the old one, and 130 now passes unchanged.
    value.SetFilter({});
    value.Set(130);
    EXPECT_EQ(value.Get(), 130);
}

TEST_F(ValueTest, FilterSeesThePreviousValue) {
    Value<int> value(10);
    // The first argument is the value held before the Set: min(50, 10 + 1) gives 11, so a filter
    // can limit how fast a value changes.
    value.SetFilter(Value<int>::Filter([](int previous, int v) { return std::min(v, previous + 1); }));
    value.Set(50);
    EXPECT_EQ(value.Get(), 11);
}

TEST_F(ValueTest, NoneOnBothSidesIsNoChange) {
    int box = 3;
    Value<int*> pointer;
    Listen(pointer);
    // Null replaced by null counts as no change. Setting the address and then null again are two
    // changes.
    pointer.Set(nullptr);
    EXPECT_EQ(calls, 0);
    pointer.Set(&box);
    pointer.Set(nullptr);
    EXPECT_EQ(calls, 2);

    Value<std::optional<int>> maybe;
    Listen(maybe);
    maybe.Set(std::nullopt);
    // An optional holding 0 differs from an empty one, so this is a change and brings the shared
    // count from 2 to 3.
    maybe.Set(0);
    EXPECT_EQ(calls, 3);
}

TEST_F(ValueTest, IsIsFalseForNoneAndOtherwiseCompares) {
    Value<std::shared_ptr<int>> shared;
    // False although the pointer is null: Is never matches an absent value, so it can't be used to
    // test for emptiness.
    EXPECT_FALSE(shared.Is(nullptr));
    Value<std::optional<int>> maybe;
    EXPECT_FALSE(maybe.Is(std::nullopt));
    maybe.Set(2);
    EXPECT_TRUE(maybe.Is(2));
    Value<std::string> text("box");
    EXPECT_TRUE(text.Is("box"));
    EXPECT_FALSE(text.Is("crate"));
}

TEST_F(ValueTest, ValuesStartAtTheDefaultOrTheInitialValue) {
    Value<float> plain;
    EXPECT_EQ(plain.CurrentValue(), 0.0f);
    EXPECT_EQ(plain.PreviousValue(), 0.0f);
    // The initial value fills both slots, so the previous value isn't an empty string before the
    // first Set.
    Value<std::string> named("Ann");
    EXPECT_EQ(named.CurrentValue(), "Ann");
    EXPECT_EQ(named.PreviousValue(), "Ann");
}

}  // namespace
