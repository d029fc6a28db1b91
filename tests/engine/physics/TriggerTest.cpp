// Trigger entries and exits as the game sees them: a zone's trigger box and the player's
// solid capsule, moved by hand and stepped one physics step at a time.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "platform/CharacterMotor.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"

namespace {

using Journal = std::vector<std::string>;
constexpr float kPhysicsStep = 0.02f;  // one frame of this length runs exactly one physics step
// The zone's box reaches 1 from its centre, so a player 10 away is well clear of it.
const Vec3 kInside{0, 0, 0}, kOutside{10, 0, 0};

// Writes "name:Entered(other node)" and "name:Exited(other node)"; `onEnter` acts in the handler.
class Recorder : public Component {
public:
    // Several recorders write to one journal, which is how the tests compare the order of calls
    // across nodes. The journal is borrowed and has to outlive the component.
    Recorder(Journal* journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    // The line is written before the handler acts, so it is kept even when the handler destroys
    // the other node, and the name is read while that node still exists.
    void TriggerEntered(Collider& other) override {
        _journal->push_back(_name + ":Entered(" + other.Node().Name() + ")");
        if (onEnter) onEnter(other);
    }
    void TriggerExited(Collider& other) override {
        _journal->push_back(_name + ":Exited(" + other.Node().Name() + ")");
    }
    // Empty unless a test sets it. It runs in the middle of the delivery of a step's entries,
    // which is where changes to colliders are hardest to handle.
    std::function<void(Collider&)> onEnter;

private:
    Journal* _journal;
    std::string _name;
};

// The size of 2 makes the box reach 1 from its node on each axis. Distances in the tests below
// rest on that.
BoxCollider& AddTrigger(SceneNode& node) {
    auto& box = node.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {2, 2, 2};
    return box;
}

// The centre is raised by 1 so that the node sits at the body's feet.
CapsuleCollider& AddBody(SceneNode& node) {
    auto& capsule = node.AddComponent<CapsuleCollider>();
    capsule.center = {0, 1, 0};
    return capsule;
}

// A zone at the origin and the player standing outside it.
struct Arena {
    // The player is created first and moved outside here, before any step, so building the arena
    // reports no entry. It needs a current World for its nodes, but not yet a physics system.
    explicit Arena(Journal& j)
        : journal(j),
          zone(Scene::CreateNode("zone")),
          trigger(AddTrigger(zone)),
          zoneRecorder(zone.AddComponent<Recorder>(&j, "zone")),
          player(Scene::CreateNode("player")),
          body(AddBody(player)),
          playerRecorder(player.AddComponent<Recorder>(&j, "player")) {
        player.SetTag("Player");
        player.SetPosition(kOutside);
    }
    // Steps whichever World is current, so the arena holds no World of its own. Each turn of the
    // loop is one physics step.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) engine::World::Current().Step(kPhysicsStep);
    }
    // The step belongs to the move, since entries are reported during a step and not when the
    // position is set.
    void Enter() {
        player.SetPosition(kInside);
        Step();
    }
    void Leave() {
        player.SetPosition(kOutside);
        Step();
    }
    // Looked up at each call because an arena may be built before the physics system is added.
    // Call it only after that.
    engine::PhysicsSystem& Physics() { return engine::CurrentService<engine::PhysicsSystem>(); }

    Journal& journal;
    // Members are initialised in the order they are declared, so each node has to stand before the
    // collider and recorder made on it. These references do not own anything: after a sequence
    // destroys a node, it must not use that node's references again.
    SceneNode& zone;
    BoxCollider& trigger;
    Recorder& zoneRecorder;
    SceneNode& player;
    CapsuleCollider& body;
    Recorder& playerRecorder;
};

// The trigger's own node is told first, then the visitor. The same order holds for exits.
const Journal kEntry{"zone:Entered(player)", "player:Entered(zone)"};
const Journal kExit{"zone:Exited(player)", "player:Exited(zone)"};
// Takes the left side by value and appends to that copy, so the shared constants stay unchanged.
Journal operator+(Journal a, const Journal& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One scenario: what is done to the arena, and everything that must have been reported by its end.
struct Sequence {
    const char* name;
    std::function<void(Arena&)> act;
    Journal expected;
    // Overlapping pairs the physics still holds at the end. It shows pairs that were kept or
    // dropped without a report.
    std::size_t pairsAfter;
};
// Makes GoogleTest name the sequence in its output instead of dumping its bytes.
void PrintTo(const Sequence& s, std::ostream* os) {
    *os << s.name;
}

class TriggerSequence : public testing::TestWithParam<Sequence> {};

TEST_P(TriggerSequence, ReportsEntriesAndExits) {
    Journal journal;  // outlives the world
    engine::World world;
    world.AddSystem<engine::PhysicsSystem>();
    Arena arena(journal);
    // One step with the player outside, so each sequence starts with the colliders known and no
    // pair.
    arena.Step();
    GetParam().act(arena);
    EXPECT_EQ(journal, GetParam().expected);
    // Checked as well as the journal, because a pair left behind after a silent end would not show
    // up there.
    EXPECT_EQ(arena.Physics().OverlapCount(), GetParam().pairsAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, TriggerSequence,
    testing::Values(Sequence{"EnterStayExit",
                             [](Arena& a) {
                                 a.Enter();
                                 // Further steps inside must not repeat the entry.
                                 a.Step(5);
                                 a.player.SetPosition({0.5f, 0, 0.5f});  // moving inside is staying
                                 a.Step();
                                 a.Leave();
                                 a.Step(3);
                             },
                             kEntry + kExit, 0},
                    Sequence{"AZoneMovedOntoAndOffTheStandingPlayer",
                             [](Arena& a) {
                                 // Here the zone moves and the player stands still, so movement of
                                 // either side has to be noticed.
                                 a.zone.SetPosition(kOutside);
                                 a.Step(3);
                                 a.zone.SetPosition(kInside);
                                 a.Step(3);
                             },
                             kEntry + kExit, 0},
                    Sequence{"EnteringAgainAfterLeavingIsAFreshEntry",
                             [](Arena& a) {
                                 a.Enter();
                                 a.Leave();
                                 a.Enter();
                             },
                             kEntry + kExit + kEntry, 1},
                    Sequence{"DisablingTheTriggerEndsWithoutExitAndEnablingEntersAfresh",
                             [](Arena& a) {
                                 a.Enter();
                                 // Disabling drops the pair without telling anyone. The player is
                                 // still inside when the trigger comes back, so that counts as a
                                 // new entry.
                                 a.trigger.SetEnabled(false);
                                 a.Step(3);
                                 a.trigger.SetEnabled(true);
                                 // The second step shows that the fresh entry is reported once and
                                 // not again.
                                 a.Step(2);
                             },
                             kEntry + kEntry, 1},
                    Sequence{"ADisabledTriggerReportsNoEntry",
                             [](Arena& a) {
                                 a.trigger.SetEnabled(false);
                                 a.Enter();
                                 a.Leave();
                             },
                             {},
                             0},
                    Sequence{"DisablingTheBodyEndsWithoutExit",
                             [](Arena& a) {
                                 a.Enter();
                                 // The pair ends here in silence. Moving out and enabling the body
                                 // again must not bring a late exit.
                                 a.body.SetEnabled(false);
                                 a.Leave();
                                 a.body.SetEnabled(true);
                                 a.Step();
                             },
                             kEntry, 0},
                    Sequence{"DeactivatingTheZoneEndsWithoutExitAndReactivatingEntersAfresh",
                             [](Arena& a) {
                                 a.Enter();
                                 // Deactivating the node has the same effect on its trigger as
                                 // disabling the collider: the pair goes without an exit.
                                 a.zone.SetActive(false);
                                 a.Step(2);
                                 a.zone.SetActive(true);
                                 a.Step();
                             },
                             kEntry + kEntry, 1},
                    Sequence{"DeactivatingThePlayerEndsWithoutExit",
                             [](Arena& a) {
                                 a.Enter();
                                 a.player.SetActive(false);
                                 // Moves the inactive player away and steps, which must not be
                                 // taken for leaving the zone.
                                 a.Leave();
                             },
                             kEntry, 0},
                    Sequence{"DestroyingThePlayerInsideLeavesNoExitAndNoPair",
                             [](Arena& a) {
                                 a.Enter();
                                 // The player's references must not be used from here on, so the
                                 // sequence only steps.
                                 Scene::Destroy(a.player);
                                 a.Step(2);
                             },
                             kEntry, 0},
                    Sequence{"DestroyingTheZoneInsideLeavesNoExitAndNoPair",
                             [](Arena& a) {
                                 a.Enter();
                                 // Removes the trigger's side of the pair, and with the immediate
                                 // call. The player remains but is not told of an exit.
                                 Scene::DestroyImmediate(a.zone);
                                 a.Step(2);
                             },
                             kEntry, 0},
                    Sequence{"ADisabledComponentIsNotTold",
                             [](Arena& a) {
                                 // Only the recorder is disabled. The trigger still works, so the
                                 // pair forms and the player's side is told as usual.
                                 a.zoneRecorder.SetEnabled(false);
                                 a.Enter();
                                 a.Leave();
                             },
                             {"player:Entered(zone)", "player:Exited(zone)"},
                             0},
                    Sequence{"AHandlerThatDestroysThePlayerAtOnceStopsTheDelivery",
                             [](Arena& a) {
                                 // The zone is told first, so the player is gone before its own
                                 // turn. The delivery must stop there instead of calling a
                                 // destroyed component, and no pair may remain.
                                 a.zoneRecorder.onEnter = [](Collider& other) {
                                     Scene::DestroyImmediate(other.Node());
                                 };
                                 a.Enter();
                                 // Steps without Leave, since the player no longer exists to be
                                 // moved.
                                 a.Step();
                             },
                             {"zone:Entered(player)"},
                             0},
                    Sequence{"AHandlerThatDisablesItsTriggerStillLetsThePlayerKnow",
                             [](Arena& a) {
                                 // An entry whose delivery has begun is finished for both sides
                                 // even though the trigger is now off. The pair is dropped, so
                                 // leaving afterwards reports nothing.
                                 a.zoneRecorder.onEnter = [&a](Collider&) { a.trigger.SetEnabled(false); };
                                 a.Enter();
                                 a.Leave();
                             },
                             kEntry, 0}));

// Pairs that never report: the player's solid body meets triggers only.
TEST(TriggerPairs, TriggersIgnoreOtherTriggersAndTheFloor) {
    Journal journal;
    engine::World world;
    world.AddSystem<engine::PhysicsSystem>();
    SceneNode& zone = Scene::CreateNode("zone");
    AddTrigger(zone);
    zone.AddComponent<Recorder>(&journal, "zone");
    SceneNode& note = Scene::CreateNode("note");
    // Close enough that the two triggers overlap. The silence therefore comes from what they are
    // and not from the distance.
    note.SetPosition({0.9f, 0, 0});
    note.AddComponent<SphereCollider>().isTrigger = true;
    note.AddComponent<Recorder>(&journal, "note");
    SceneNode& floor = Scene::CreateNode("floor");
    auto& ground = floor.AddComponent<BoxCollider>();
    // Centred on the origin, so the floor overlaps both triggers as well.
    ground.size = {20, 1, 20};
    ground.walkable = true;
    // A solid on the zone's own node is part of the zone, not a visitor.
    zone.AddComponent<SphereCollider>().radius = 0.2f;
    world.Step(kPhysicsStep);
    // The streamed message is evaluated only when the check fails, and then the journal has a
    // first entry.
    EXPECT_TRUE(journal.empty()) << journal.front();
    EXPECT_EQ(engine::CurrentService<engine::PhysicsSystem>().OverlapCount(), 0u);
}

// Switching a collider's role counts like moving it: the next step sees it in its new role.
TEST(TriggerPairs, ACollidersNewRoleIsSeenAtTheNextStep) {
    Journal journal;
    engine::World world;
    world.AddSystem<engine::PhysicsSystem>();
    Arena arena(journal);
    // Set before the body moves in, so the overlap exists but is not one that gets reported.
    arena.body.walkable = true;  // a floor under the zone: silent
    arena.Enter();
    EXPECT_TRUE(journal.empty());
    arena.body.walkable = false;
    // Nothing has moved since the last step. The change of role alone has to bring the entry.
    arena.Step();
    EXPECT_EQ(journal, kEntry);
    // Unlike disabling, this ends the pair with an exit, because both colliders are still active.
    arena.body.isTrigger = true;  // two triggers: the pair ends, with an exit
    arena.Step();
    EXPECT_EQ(journal, kEntry + kExit);
}

// Zones are created as b, a, c, so creation order differs from the order of their names. The
// player is created before the drone, which settles the order within one zone.
TEST(TriggerPairs, AStepReportsExitsFirstThenEntriesInCreationOrder) {
    Journal journal;
    engine::World world;
    world.AddSystem<engine::PhysicsSystem>();
    auto zoneAt = [&](const char* name, Vec3 at) {
        SceneNode& n = Scene::CreateNode(name);
        AddTrigger(n);
        n.AddComponent<Recorder>(&journal, name);
        n.SetPosition(at);
    };
    zoneAt("b", {0, 0, 0});
    zoneAt("a", {5, 0, 0});
    // Overlaps zone a, so a body at x = 5 is in both at once.
    zoneAt("c", {5, 0, 0.5f});
    SceneNode& player = Scene::CreateNode("player");
    AddBody(player);
    SceneNode& drone = Scene::CreateNode("drone");
    AddBody(drone);
    world.Step(kPhysicsStep);  // both in b
    // Removes the two entries into b, which leaves the journal with the reports of the next step
    // alone.
    journal.clear();
    player.SetPosition({5, 0, 0});  // both move from b to a and c at once
    drone.SetPosition({5, 0, 0});
    world.Step(kPhysicsStep);
    // Only the zones have recorders, so each pair gives one line. The outer parentheses keep the
    // macro from splitting the list at its commas.
    EXPECT_EQ(journal, (Journal{"b:Exited(player)", "b:Exited(drone)", "a:Entered(player)",
                                "a:Entered(drone)", "c:Entered(player)", "c:Entered(drone)"}));
}

// A handler that turns another trigger off and on again in the middle of a step: that
// trigger's pending entry is dropped, and the next step reports it once, afresh.
TEST(TriggerPairs, AnEntryWhoseTriggerLeftDuringTheStepIsDroppedAndComesAfresh) {
    Journal journal;
    engine::World world;
    world.AddSystem<engine::PhysicsSystem>();
    SceneNode& a = Scene::CreateNode("a");
    AddTrigger(a);
    auto& first = a.AddComponent<Recorder>(&journal, "a");
    SceneNode& b = Scene::CreateNode("b");
    BoxCollider& second = AddTrigger(b);
    b.AddComponent<Recorder>(&journal, "b");
    // Runs while the entry for b is still waiting. Afterwards b is enabled again, so checking only
    // whether it is enabled would not be enough to drop that entry.
    first.onEnter = [&second](Collider&) {
        second.SetEnabled(false);
        second.SetEnabled(true);
    };
    // Stays at the origin, inside both zones, so a single step finds two entries.
    AddBody(Scene::CreateNode("player"));
    world.Step(kPhysicsStep);
    EXPECT_EQ(journal, Journal{"a:Entered(player)"});
    // The player has not moved, and the entry into a is not repeated. Only b, which joined again,
    // is new.
    world.Step(kPhysicsStep);
    EXPECT_EQ(journal, (Journal{"a:Entered(player)", "b:Entered(player)"}));
}

// Motors move first in a step, so the step that carries the player in reports it.
TEST(TriggerPairs, AMotorsMoveIsSeenInTheSameStep) {
    Journal journal;
    engine::World world;
    world.AddSystem<engine::PhysicsSystem>();
    Arena arena(journal);
    // The body reaches 0.5 towards the zone, to x = 1.1, and the face is at x = 1. One step of 0.2
    // brings it to 0.9, just inside.
    arena.player.SetPosition({1.6f, 0, 0});  // 0.1 from the zone's face
    auto& motor = arena.player.AddComponent<CharacterMotor>();
    motor.maxSpeed = 10;  // 0.2 per step
    motor.SetInputs({-1, 0, 0}, {});
    arena.Step();
    EXPECT_EQ(journal, kEntry);
}

// The game's handlers react to the player only, by the tag of the other collider's node.
class PlayerCounter : public Component {
public:
    // Counts entries and not distinct players, so coming in again would count again.
    void TriggerEntered(Collider& other) override { players += other.Node().CompareTag("Player") ? 1 : 0; }
    int players = 0;
};

TEST(TriggerPairs, TheTagOfTheOtherNodeTellsThePlayer) {
    engine::World world;
    world.AddSystem<engine::PhysicsSystem>();
    SceneNode& zone = Scene::CreateNode("zone");
    AddTrigger(zone);
    auto& counter = zone.AddComponent<PlayerCounter>();
    SceneNode& drone = Scene::CreateNode("drone");
    AddBody(drone);
    // The drone does enter, but its node has no Player tag, so the count stays at 0.
    world.Step(kPhysicsStep);
    EXPECT_EQ(counter.players, 0);
    SceneNode& player = Scene::CreateNode("player");
    player.SetTag("Player");
    AddBody(player);
    // The drone is still inside and is not reported again, so the player's entry alone raises the
    // count.
    world.Step(kPhysicsStep);
    EXPECT_EQ(counter.players, 1);
}

// Colliders enabled before the physics was added join it.
TEST(TriggerPairs, ColliderEnabledBeforeThePhysicsJoinsIt) {
    Journal journal;
    engine::World world;
    Arena arena(journal);
    arena.player.SetPosition(kInside);
    // The arena's colliders already exist and are enabled, so the system has to collect them
    // itself when it is added.
    world.AddSystem<engine::PhysicsSystem>();
    arena.Step();
    EXPECT_EQ(journal, kEntry);
}

}  // namespace
