// Signals call the listener list as it was when the raise began; a subscription lasts as long
// as its connection.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/World.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"
#include "platform/Signal.h"
#include "platform/Template.h"

namespace {

// Checks how a signal delivers a raise while its listener list changes, and how the connection
// returned by Connect controls the life of a subscription. Listener counts its calls and, through
// toAdd and toEnd, can subscribe another listener or end another's connection from inside a raise.
// The tests connect, raise, and then read the call counts and ListenerCount. The last two use a
// component that subscribes in Enabled to a static signal, so they must leave that signal empty
// for one another.
struct Listener {
    Signal<>* signal = nullptr;
    int calls = 0;
    Listener* toAdd = nullptr;
    SignalConnection* toEnd = nullptr;
    SignalConnection added;
    void OnRaise() {
        ++calls;
        // The connection is stored in the listener it belongs to, so the subscription outlasts
        // this call; a dropped connection would end it at once. A test that sets toAdd must set
        // signal as well, since it is dereferenced here.
        if (toAdd) toAdd->added = signal->Connect(toAdd, &Listener::OnRaise);
        if (toEnd) toEnd->Reset();
    }
    // Adds 100 where OnRaise adds 1, so the shared count tells which method ran.
    void Other() { calls += 100; }
};

TEST(SignalTest, RaiseCallsListenersInSubscriptionOrderOnce) {
    Signal<int> s;
    std::vector<int> order;
    struct L {
        std::vector<int>* order;
        int id;
        // Packs listener and argument into one number: raising 5 gives 1 * 10 + 5 = 15 and 2 * 10
        // + 5 = 25, so the vector shows order, argument and any doubled call together.
        void On(int v) { order->push_back(id * 10 + v); }
    } a{&order, 1}, b{&order, 2};
    SignalConnections<2> connections{s.Connect(&a, &L::On), s.Connect(&b, &L::On)};
    s.Raise(5);
    EXPECT_EQ(order, (std::vector<int>{15, 25}));
}

TEST(SignalTest, ListenerAddedDuringARaiseWaitsForTheNextOne) {
    Signal<> s;
    Listener late;
    Listener first;
    first.signal = &s;
    first.toAdd = &late;
    SignalConnection connection = s.Connect(&first, &Listener::OnRaise);
    s.Raise();
    EXPECT_EQ(late.calls, 0);
    // Stops the second raise from subscribing late again; the one call counted below comes from
    // the subscription made during the first raise.
    first.toAdd = nullptr;
    s.Raise();
    EXPECT_EQ(late.calls, 1);
}

TEST(SignalTest, ListenerRemovedDuringARaiseIsStillCalledByIt) {
    Signal<> s;
    Listener first, second;
    SignalConnection firstConnection = s.Connect(&first, &Listener::OnRaise);
    SignalConnection secondConnection = s.Connect(&second, &Listener::OnRaise);
    // first subscribed earlier and so runs earlier: the subscription of second is already ended
    // when its turn comes in the same raise.
    first.toEnd = &secondConnection;
    s.Raise();
    EXPECT_EQ(second.calls, 1);
    s.Raise();
    EXPECT_EQ(second.calls, 1);
}

TEST(SignalTest, AResetEndsOnlyItsOwnSubscriptionAndASecondOneNothing) {
    Signal<> s;
    Listener a, b;
    SignalConnection aRaise = s.Connect(&a, &Listener::OnRaise);
    SignalConnection aOther = s.Connect(&a, &Listener::Other);  // same listener, other method
    SignalConnection bRaise = s.Connect(&b, &Listener::OnRaise);
    aOther.Reset();
    aOther.Reset();
    s.Raise();
    // A call through Other would have made this 101.
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);
    EXPECT_EQ(s.ListenerCount(), 2u);
}

TEST(SignalTest, RaiseWithNoListenersDoesNothing) {
    Signal<> s;
    s.Raise();
    EXPECT_EQ(s.ListenerCount(), 0u);
}

TEST(SignalTest, AConnectionEndsItsSubscriptionWhenDestroyed) {
    Signal<> s;
    Listener a;
    {
        SignalConnection connection = s.Connect(&a, &Listener::OnRaise);
        s.Raise();
    }
    s.Raise();
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(s.ListenerCount(), 0u);
}

TEST(SignalTest, AMovedConnectionKeepsTheSubscriptionAndTheOneMovedOverIsEnded) {
    Signal<> s;
    Listener a, b;
    SignalConnection source = s.Connect(&a, &Listener::OnRaise);
    SignalConnection moved(std::move(source));
    source.Reset();  // moved from: holds nothing
    s.Raise();
    EXPECT_EQ(a.calls, 1);

    SignalConnection target = s.Connect(&b, &Listener::OnRaise);
    target = std::move(moved);  // b's subscription ends, a's moves in
    s.Raise();
    EXPECT_EQ(a.calls, 2);
    // b was connected after the previous raise, so a count of 0 shows that the move assignment
    // ended its subscription before it was ever called.
    EXPECT_EQ(b.calls, 0);
    target.Reset();
    s.Raise();
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(s.ListenerCount(), 0u);
}

TEST(SignalTest, AConnectionThatOutlivesItsSignalEndsNothing) {
    Listener a;
    // Declared outside the block so that it is still held when the signal is destroyed.
    SignalConnection connection;
    {
        auto s = std::make_unique<Signal<>>();
        connection = s->Connect(&a, &Listener::OnRaise);
    }
    connection.Reset();  // the signal's memory is gone; this must not reach it
}

TEST(SignalTest, ACopiedSignalHasNoListenersAndItsOriginalKeepsThem) {
    Signal<> original;
    Listener a;
    SignalConnection connection = original.Connect(&a, &Listener::OnRaise);
    // Copied while a subscription is live, so there is a listener that the copy could wrongly take
    // along.
    Signal<> copy(original);
    copy.Raise();
    EXPECT_EQ(a.calls, 0);
    EXPECT_EQ(copy.ListenerCount(), 0u);
    original.Raise();
    EXPECT_EQ(a.calls, 1);
}

TEST(SignalTest, AClearedSignalLeavesItsConnectionsNothingToEnd) {
    Signal<> s;
    Listener a, b;
    SignalConnection cleared = s.Connect(&a, &Listener::OnRaise);
    s.Clear();
    // Takes the first place in the list, which a had before Clear; a connection that knew its
    // subscription only by position would end this one.
    SignalConnection kept = s.Connect(&b, &Listener::OnRaise);
    cleared.Reset();  // must not take the newer subscription with it
    s.Raise();
    EXPECT_EQ(a.calls, 0);
    EXPECT_EQ(b.calls, 1);
}

// A component that listens while it is enabled, as the game's listeners do.
class Hearer : public Component {
public:
    // Shared by all Hearers in the process, so a listener left behind by one test would upset the
    // counts of the next.
    static inline Signal<> signal;
    int heard = 0;
    std::function<void()> onHear;
    SignalConnections<1> connection;
    void Enabled() override { connection = {signal.Connect(this, &Hearer::Hear)}; }
    void Disabled() override { connection.Reset(); }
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
    // Subscribed between first and removed, so both later listeners are still waiting for their
    // call when first runs its hook.
    doomedNode.AddComponent<Hearer>();
    auto& removed = node.AddComponent<Hearer>();
    first.onHear = [&] {
        Scene::DestroyImmediate(doomedNode);  // the freed listener must not be called
        removed.SetEnabled(false);            // removed, but alive
    };
    Hearer::signal.Raise();
    EXPECT_EQ(first.heard, 1);
    EXPECT_EQ(removed.heard, 1);
    EXPECT_EQ(Hearer::signal.ListenerCount(), 1u);
    // first is still subscribed here; clearing empties the static signal before the next test
    // counts its listeners.
    Hearer::signal.Clear();
}

TEST(SignalTest, AComponentCopiedFromATemplateDoesNotCarryTheConnectionOfItsOriginal) {
    engine::World world;
    Template blueprint("Hearers");
    Hearer& original = blueprint.Root().AddComponent<Hearer>();
    // A template's components get no lifecycle moments: subscribe it by hand.
    original.connection = {Hearer::signal.Connect(&original, &Hearer::Hear)};

    // The copy subscribes itself in Enabled. Had it carried the original's connection, assigning
    // the new one there could end the original's subscription.
    SceneNode& instance = Scene::Instantiate(blueprint);
    Hearer& copy = *instance.GetComponent<Hearer>();
    EXPECT_EQ(Hearer::signal.ListenerCount(), 2u) << "the original's and the one the copy made at Enabled";
    Hearer::signal.Raise();
    EXPECT_EQ(original.heard, 1);
    EXPECT_EQ(copy.heard, 1);

    // Ending the copy's subscription, and the copy itself, leaves the original subscribed.
    copy.SetEnabled(false);
    Scene::DestroyImmediate(instance);
    Hearer::signal.Raise();
    EXPECT_EQ(original.heard, 2);
    EXPECT_EQ(Hearer::signal.ListenerCount(), 1u);
    // Nothing disables a template's component, so the subscription made by hand is ended by hand.
    original.connection.Reset();
    EXPECT_EQ(Hearer::signal.ListenerCount(), 0u);
}

}  // namespace
