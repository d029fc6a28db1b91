// Signals call the listener list as it was when the raise began.

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"
#include "platform/Signal.h"

namespace {

// Drives signals with listeners that change the subscription list from inside their own callback,
// then counts calls to see which raise the change affected. Listener does this with plain
// pointers, while Hearer subscribes through its component's enable and disable hooks, which adds
// the case of a listener freed in mid-raise. Subscription order matters in these tests: the
// listener making the change must be called before the one it affects.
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
        // Packs listener and value into one number: raising 5 gives 1 * 10 + 5 = 15, then 25, so
        // order and argument are checked together.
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
    // Without this the second raise would subscribe late again.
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
    // The first raise still reaches second although first has just removed it; the next raise
    // leaves its count at 1.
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

// A component that listens while it is enabled, as the game's listeners do.
class Hearer : public Component {
public:
    // Static, so it outlives any one world and its subscriptions must be cleared by hand.
    static inline Signal<> signal;
    int heard = 0;
    std::function<void()> onHear;
    void Enabled() override { signal.Add(this, &Hearer::Hear); }
    void Disabled() override { signal.Remove(this, &Hearer::Hear); }
    void Hear() {
        ++heard;
        if (onHear) onHear();
    }
};

TEST(SignalTest, AListenerDestroyedDuringARaiseIsNotCalledByItButARemovedOneIs) {
    engine::World world;
    SceneNode& node = Scene::CreateNode("Listeners");
    auto& first = node.AddComponent<Hearer>();
    SceneNode& doomedNode = Scene::CreateNode("Doomed");
    doomedNode.AddComponent<Hearer>();
    auto& removed = node.AddComponent<Hearer>();
    // Runs inside first's call, before the raise gets to the doomed and removed listeners that
    // subscribed after it.
    first.onHear = [&] {
        Scene::DestroyImmediate(doomedNode);  // the freed listener must not be called
        removed.SetEnabled(false);            // removed, but alive
    };
    Hearer::signal.Raise();
    EXPECT_EQ(first.heard, 1);
    EXPECT_EQ(removed.heard, 1);
    EXPECT_EQ(Hearer::signal.ListenerCount(), 1u);
    // first is still subscribed here and dies with the world.
    Hearer::signal.Clear();
}

}  // namespace
