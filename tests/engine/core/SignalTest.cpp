// Signals call the listener list as it was when the raise began.

#include <gtest/gtest.h>

#include "platform/Signal.h"

namespace {

struct Listener {
    Signal<>* signal = nullptr;
    int calls = 0;
    Listener* toAdd = nullptr;
    Listener* toRemove = nullptr;
    void OnRaise() {
        ++calls;
        if (toAdd) signal->Add(toAdd, &Listener::OnRaise);
        if (toRemove) signal->Remove(toRemove, &Listener::OnRaise);
    }
    void Other() { calls += 100; }
};

TEST(SignalTest, RaiseCallsListenersInSubscriptionOrderOnce) {
    Signal<int> s;
    std::vector<int> order;
    struct L {
        std::vector<int>* order;
        int id;
        void On(int v) { order->push_back(id * 10 + v); }
    } a{&order, 1}, b{&order, 2};
    s.Add(&a, &L::On);
    s.Add(&b, &L::On);
    s.Raise(5);
    EXPECT_EQ(order, (std::vector<int>{15, 25}));
}

TEST(SignalTest, ListenerAddedDuringARaiseWaitsForTheNextOne) {
    Signal<> s;
    Listener late;
    Listener first{&s, 0, &late, nullptr};
    s.Add(&first, &Listener::OnRaise);
    s.Raise();
    EXPECT_EQ(late.calls, 0);
    first.toAdd = nullptr;
    s.Raise();
    EXPECT_EQ(late.calls, 1);
}

TEST(SignalTest, ListenerRemovedDuringARaiseIsStillCalledByIt) {
    Signal<> s;
    Listener second;
    Listener first{&s, 0, nullptr, &second};
    s.Add(&first, &Listener::OnRaise);
    s.Add(&second, &Listener::OnRaise);
    s.Raise();
    EXPECT_EQ(second.calls, 1);
    s.Raise();
    EXPECT_EQ(second.calls, 1);
}

TEST(SignalTest, RemovingAPairThatIsNotThereChangesNothing) {
    Signal<> s;
    Listener a, b;
    s.Add(&a, &Listener::OnRaise);
    s.Remove(&b, &Listener::OnRaise);  // other listener
    s.Remove(&a, &Listener::Other);    // other method
    s.Raise();
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(s.ListenerCount(), 1u);
}

TEST(SignalTest, RaiseWithNoListenersDoesNothing) {
    Signal<> s;
    s.Raise();
    EXPECT_EQ(s.ListenerCount(), 0u);
}

}  // namespace
