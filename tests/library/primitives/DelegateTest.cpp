// Delegates: what counts as the same callback, and combined calls.

#include <gtest/gtest.h>

#include "library/primitives/Delegate.h"

namespace {

// Pins down when two delegates count as equal and what a combined or empty one does when called.
// Removing a listener from an activity or a message relies on this equality. The struct and the
// free function below count their calls, so a test can see which parts of a combined delegate ran.
struct Counter {
    int count = 0;
    void Add() { ++count; }
    void Reset() { count = 0; }
};

int timesCalled = 0;
// Its counter is global and outlives a test, so a test that reads it sets it to zero first.
void CountCall() {
    ++timesCalled;
}

TEST(DelegateTest, SameListenerAndMethodAreEqualWhateverTheCopy) {
    Counter a, b;
    EXPECT_EQ(Delegate<void()>(&a, &Counter::Add), Delegate<void()>(&a, &Counter::Add));
    EXPECT_FALSE(Delegate<void()>(&a, &Counter::Add) == Delegate<void()>(&b, &Counter::Add));
    EXPECT_FALSE(Delegate<void()>(&a, &Counter::Add) == Delegate<void()>(&a, &Counter::Reset));
    EXPECT_EQ(Delegate<void()>(&CountCall), Delegate<void()>(&CountCall));
}

TEST(DelegateTest, ALambdaEqualsOnlyItsOwnCopies) {
    auto lambda = [] {};
    Delegate<void()> one(lambda);
    Delegate<void()> copy = one;
    EXPECT_EQ(one, copy);
    // Wrapping the same lambda again gives an unequal delegate. To remove a lambda later, keep the
    // delegate that was added, or a copy of it.
    EXPECT_FALSE(one == Delegate<void()>(lambda));
}

TEST(DelegateTest, CombinedDelegateCallsEveryPartAndSplitsIntoThem) {
    Counter a;
    timesCalled = 0;
    Delegate<void()> both = Delegate<void()>(&a, &Counter::Add) + Delegate<void()>(&CountCall);
    // The same part may be added twice and then runs twice, so a.count is 2 while the function in
    // between runs once.
    both += Delegate<void()>(&a, &Counter::Add);
    both();
    EXPECT_EQ(a.count, 2);
    EXPECT_EQ(timesCalled, 1);
    ASSERT_EQ(both.InvocationList().size(), 3u);
    EXPECT_EQ(both.InvocationList()[1], Delegate<void()>(&CountCall));
}

TEST(DelegateTest, EmptyDelegateCallsNothingAndAnswersTheDefault) {
    Delegate<int()> none;
    EXPECT_FALSE(none);
    // With nothing to call, the result is the default of the return type, 0 for int. For a bool
    // delegate that means a refusal.
    EXPECT_EQ(none(), 0);
    EXPECT_FALSE(Delegate<void()>(nullptr));
}

}  // namespace
