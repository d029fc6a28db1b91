// Money notes: a batch appears staggered, a touch by the character sends a note aside and to
// the counter, the wallet is credited on arrival only, and placed notes stay collected.

#include <gtest/gtest.h>

#include "engine/core/LogSink.h"
#include "game/economy/money/CollectMoney.h"
#include "game/economy/money/Money.h"
#include "platform/SaveStore.h"
#include "platform/Tween.h"
#include "tests/game/economy/EconomyWorld.h"
#include "tests/support/SoundsAsked.h"

namespace {
using namespace economy_fixture;

// The tests read an enabled sphere collider as "this note can be collected". The component is
// dereferenced unchecked, so the note must carry a SphereCollider.
bool TriggerOn(const Money& note) {
    return note.Node().GetComponent<SphereCollider>()->IsEnabled();
}

// Each note starts above its slot at zero scale, so reaching the origin at full scale shows the
// appearance ran to its end. Note 5, for example, is due 0.2 + 5/50 = 0.3 s after Appear(5).
TEST(MoneyTest, NoteIOfABatchBecomesCollectibleTwoTenthsPlusIFiftiethsOfASecondAfterAppearing) {
    EconomyWorld game;
    SceneNode& slot = game.Level().CreateChild("Slot");
    std::vector<Money*> notes;
    for (int i = 0; i < 6; ++i) {
        Money& note = MakeNote(slot, "Note" + std::to_string(i));
        note.Node().SetLocalPosition({0, 2, 0});
        note.Node().SetLocalScale(Vec3{});
        note.Appear(i);
        notes.push_back(&note);
    }
    // -1 marks a note not yet seen with its trigger on. A note that never gets there keeps it and
    // fails the time check below.
    std::vector<float> collectibleAt(notes.size(), -1);
    for (int frame = 1; frame <= 60; ++frame) {
        game.Step();
        // Sampling follows the step, so frame counts finished frames. Only the first sighting is
        // kept.
        for (std::size_t i = 0; i < notes.size(); ++i)
            if (collectibleAt[i] < 0 && TriggerOn(*notes[i]))
                collectibleAt[i] = static_cast<float>(frame) * kFrame;
    }
    for (std::size_t i = 0; i < notes.size(); ++i) {
        SCOPED_TRACE(i);
        // A tween begun in a frame first moves in the next: one frame late at most.
        EXPECT_NEAR(collectibleAt[i], 0.2f + static_cast<float>(i) / 50.0f + kFrame, kFrame + 1e-4f);
        EXPECT_EQ(notes[i]->Node().LocalPosition(), Vec3{}) << "it comes to rest at its slot's origin";
        EXPECT_EQ(notes[i]->Node().LocalScale(), Vec3::One());
    }
}

TEST(MoneyTest, ANotePaysOneNotesWorthOnArrivalOnceAndOnlyForTheCharacter) {
    // A worth of 7 differs from the 10 a note pays under the default settings in the tests below,
    // so the credit must come from the value set here.
    EconomyWorld game({.value = 7, .uiMoveDuration = 0.5f, .collectDuration = 0.2f});
    Money& note = MakeNote(game.Level(), "Note");
    note.Node().SetPosition({5, 0, 5});

    // Another solid walking through the note does nothing.
    SceneNode& crate = Scene::CreateNode("Crate");
    crate.AddComponent<CapsuleCollider>();
    crate.SetPosition({5, 0, 5});
    game.Run(0.5f);
    EXPECT_TRUE(TriggerOn(note));
    // The crate leaves before the character comes, so the touch that follows can only be the
    // character's.
    crate.SetPosition({-30, 0, 0});

    game.WalkTo(note.Node());
    game.Step(2);
    EXPECT_FALSE(TriggerOn(note)) << "the trigger is off from the first touch";
    EXPECT_EQ(Money::MoneyInFlight(), 7);
    // Hop aside (0.2 s), then the flight (0.5 s): not a cent, and no coin sound, before arrival.
    SoundsAsked sounds(game.World());
    // RunUntil calls this as its stop condition, so sounds are counted on each check, including
    // the one that sees the wallet credited.
    const auto listen = [&] {
        sounds.Listen();
        return PlayerMoney::CurrentMoney() == 7;
    };
    // Arrival is due 0.2 + 0.5 = 0.7 s after the touch. This run stops short of it, and the 0.3 s
    // run below reaches past it.
    game.RunUntil(0.6f, listen);
    EXPECT_EQ(PlayerMoney::CurrentMoney(), 0);
    EXPECT_EQ(sounds.Frames(SoundId::NoteCollected), 0);
    // Taken while the note still exists. The Ref turns false once the node is destroyed, whereas
    // the plain reference would dangle.
    const Ref<SceneNode> node = &note.Node();
    ASSERT_TRUE(game.RunUntil(0.3f, listen));
    EXPECT_EQ(sounds.Frames(SoundId::NoteCollected), 1) << "the coin sounds as the wallet is credited";
    game.Step();
    EXPECT_FALSE(node) << "an arrived note is gone";
    // A further second gives a second credit time to show up.
    game.Run(1);
    EXPECT_EQ(PlayerMoney::CurrentMoney(), 7);
    EXPECT_EQ(Money::MoneyInFlight(), 0);
}

TEST(MoneyTest, APlacedNoteIsSavedAsCollectedAtOnceAndDoesNotComeBack) {
    engine::LogCapture log;
    // The level is built through this function so that Restart can build the same yard, note
    // included, over what was saved.
    auto build = [](EconomyWorld& g) {
        MakeNote(g.Level(), "Placed", "note1").Node().SetPosition({3, 0, 0});
    };
    EconomyWorld game({}, build);
    game.WalkTo(*game.Level().FindChild("Placed"));
    game.Step(2);
    // Two frames after the touch the flag is already stored, well ahead of the credit, which is
    // checked after the 2 s run.
    EXPECT_TRUE(SaveStore::GetBool("note1", false));
    EXPECT_TRUE(log.HasInfo("money is collected"));
    EXPECT_TRUE(log.HasInfo("saved True"));
    game.Run(2);
    EXPECT_EQ(PlayerMoney::CurrentMoney(), 10);

    game.Restart();
    game.WalkTo(Scene::FindFirst<PlayerMoney>()->Node());
    game.Step();
    EXPECT_FALSE(game.Level().FindChild("Placed")->ActiveSelf())
        << "a collected placed note is out of play at Started";
    game.Run(2);
    EXPECT_EQ(PlayerMoney::CurrentMoney(), 10) << "and pays nothing";
}

TEST(MoneyTest, QuittingWhileNotesFlyStoresThemAsArrived) {
    auto build = [](EconomyWorld& g) {
        for (int i = 0; i < 3; ++i)
            MakeNote(g.Level(), "Placed" + std::to_string(i), "note" + std::to_string(i))
                .Node()
                .SetPosition({3, 0, static_cast<float>(i) * 0.2f});
    };
    // Flights of 2 s cannot end within the 0.5 s run below, so the restart catches all three notes
    // in the air.
    EconomyWorld game({.uiMoveDuration = 2.0f}, build);
    game.Wallet(5);
    // The notes lie at z 0, 0.2 and 0.4. Standing at the middle one touches them all.
    game.Player().SetPosition({3, 0, 0.2f});
    game.Run(0.5f);
    EXPECT_EQ(PlayerMoney::CurrentMoney(), 5) << "all three are still flying";

    game.Restart();
    // The stored 5 plus three notes of 10 each.
    EXPECT_EQ(PlayerMoney::CurrentMoney(), 35);
    game.Run(1);
    EXPECT_EQ(Scene::FindAll<Money>().size(), 0u);
    EXPECT_EQ(PlayerMoney::CurrentMoney(), 35);
}

TEST(MoneyTest, AFlightTowardsACounterThatStaysPutTakesUIMoveDurationAndIsNeverReaimed) {
    EconomyWorld game({.uiMoveDuration = 0.5f, .collectDuration = 0.2f});
    Money& note = MakeNote(game.Level(), "Note");
    note.Node().SetPosition({2, 0, 0});
    game.Step();
    game.WalkTo(note.Node());
    int frames = 0;
    // The condition runs once a frame, so frames measures the time to the credit: 0.2 s of hop
    // plus 0.5 s of flight, with three frames of slack.
    ASSERT_TRUE(game.RunUntil(2, [&] {
        ++frames;
        return PlayerMoney::CurrentMoney() == 10;
    }));
    // The touch in the first physics step, the hop, then exactly the flight.
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, 0.7f, 3 * kFrame);
}

}  // namespace
