// Zones on a small yard: exact notes and wallet amounts for whole payments, payments cut off
// by leaving, visits that overlap, the package-machine gate, and saves in the middle of it all.

#include <gtest/gtest.h>

#include "engine/core/LogSink.h"
#include "platform/SaveStore.h"
#include "tests/game/economy/EconomyWorld.h"
#include "tests/support/SoundsAsked.h"

namespace {
using namespace economy_fixture;

// Counts the level wins raised.
struct WinCounter {
    void OnLevelWin() { ++wins; }
    int wins = 0;
    SignalConnection connection = EventBus::OnLevelWin.Connect(this, &WinCounter::OnLevelWin);
};

// What a visit leaves behind once every model has landed.
struct Outcome {
    int wallet;
    int price;
};
Outcome Settle(EconomyWorld& game, const Zone& zone) {
    game.RunUntil(5, [&] { return zone.MoneyInFlight() == 0 && game.ModelsInLevel() == 0; });
    return {PlayerMoney::CurrentMoney(), zone.UnlockMoney()};
}

TEST(ZoneTest, AZonePricedThreeNotesTakesExactlyThreeAndOpensAtTheThirdLanding) {
    // Three notes taken within 0.15 s, each flying 0.3 s.
    EconomyWorld game({.transferInterval = 0.1f});
    SceneNode* opens = nullptr;
    ZoneParts parts;
    UnlockZone& zone = game.AddUnlockZone({.price = 30}, &opens, &parts);
    game.Wallet(100);
    game.Step();
    EXPECT_EQ(parts.label->Text(), "$30");
    EXPECT_FLOAT_EQ(parts.bar->FillAmount(), 0);

    game.WalkTo(zone.Node());
    ASSERT_TRUE(game.RunUntil(1, [&] { return PlayerMoney::CurrentMoney() == 70; }));
    EXPECT_EQ(zone.UnlockMoney(), 30) << "the wallet pays at once, the price falls as models land";
    EXPECT_FALSE(opens->ActiveSelf());

    ASSERT_TRUE(game.RunUntil(1, [&] { return zone.UnlockMoney() == 10; }));
    EXPECT_EQ(parts.label->Text(), "$10");
    EXPECT_NEAR(parts.bar->FillAmount(), 2.0f / 3.0f, 1e-5f);
    EXPECT_TRUE(zone.Node().ActiveSelf());

    ASSERT_TRUE(game.RunUntil(1, [&] { return zone.UnlockMoney() == 0; }));
    EXPECT_TRUE(opens->ActiveSelf());
    EXPECT_FALSE(zone.Node().ActiveSelf());
    EXPECT_EQ(parts.label->Text(), "FULL");
    EXPECT_FLOAT_EQ(parts.bar->FillAmount(), 1);
    EXPECT_TRUE(parts.confetti->IsPlaying());
    EXPECT_EQ(parts.confetti->Node().Parent(), &game.Level()) << "the confetti outlives the zone";
    game.Run(2);
    EXPECT_EQ(PlayerMoney::CurrentMoney(), 70);
    EXPECT_EQ(SaveStore::GetInt("zone", -1), 0) << "a paid unlock zone saves at once";
}

// Each note taken ticks; a zone paid in full chimes, except the level zone, whose win has a
// fanfare of its own.
TEST(ZoneTest, EachNoteTakenTicksAndAPaidZoneChimes) {
    struct Case {
        const char* name;
        bool levelZone;
        int chimes;
    };
    for (const Case& c : {Case{"unlock zone", false, 1}, Case{"level zone", true, 0}}) {
        SCOPED_TRACE(c.name);
        EconomyWorld game({.transferInterval = 0.1f});
        Zone& zone = c.levelZone ? static_cast<Zone&>(game.AddLevelZone({.price = 30}))
                                 : game.AddUnlockZone({.price = 30});
        game.Wallet(100);
        SoundsAsked sounds(game.World());
        game.WalkTo(zone.Node());
        game.RunUntil(2, [&] {
            sounds.Listen();
            return false;
        });
        EXPECT_EQ(zone.UnlockMoney(), 0);
        EXPECT_EQ(sounds.Frames(SoundId::ZonePaid), 3) << "one tick a note";
        EXPECT_EQ(sounds.Frames(SoundId::ZoneOpened), c.chimes);
    }
}

TEST(ZoneTest, VisitsThatTakeNothing) {
    struct Case {
        const char* name;
        int wallet;
        float stay;
    };
    const Case cases[] = {
        {"leaving before waitBeforeInteraction is over", 100, 0.05f},
        {"a wallet below one note's worth", 9, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EconomyWorld game;
        UnlockZone& zone = game.AddUnlockZone({.price = 30, .waitBeforeInteraction = 0.2f});
        game.Wallet(c.wallet);
        game.WalkTo(zone.Node());
        game.Run(c.stay);
        game.WalkAway();
        game.Run(2);
        EXPECT_EQ(PlayerMoney::CurrentMoney(), c.wallet);
        EXPECT_EQ(zone.UnlockMoney(), 30);
        EXPECT_EQ(game.ModelsInLevel(), 0);
    }
}

TEST(ZoneTest, BeforeThePackageMachineOnlyTheLevelZoneAndCheapUnlockZonesTakeMoney) {
    struct Case {
        const char* name;
        bool levelZone;
        int price;
        bool machineUnlocked;
        int expectedWallet;
    };
    const Case cases[] = {
        {"unlock zone at 100", false, 100, false, 100},
        {"unlock zone at 110", false, 110, false, 200},
        {"unlock zone at 110 after the machine", false, 110, true, 90},
        {"level zone at 110", true, 110, false, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EconomyWorld game({.transferInterval = 0.05f});
        Zone& zone = c.levelZone ? static_cast<Zone&>(game.AddLevelZone({.price = c.price}))
                                 : game.AddUnlockZone({.price = c.price});
        if (c.machineUnlocked) game.UnlockPackageMachine();
        game.Wallet(200);
        game.WalkTo(zone.Node());
        const Outcome end = (game.Run(3), Settle(game, zone));
        EXPECT_EQ(end.wallet, c.expectedWallet);
        EXPECT_EQ(end.price, c.price - (200 - c.expectedWallet));
    }
}

TEST(ZoneTest, LeavingCutsThePaymentOffAndTheModelsInFlightStillLand) {
    // One second between the first two notes, then faster: two notes in the first 1.3 s.
    EconomyWorld game({.transferInterval = 1.0f});
    UnlockZone& zone = game.AddUnlockZone({.price = 100});
    game.Wallet(100);
    game.WalkTo(zone.Node());
    game.Run(1.3f);
    game.WalkAway();
    EXPECT_EQ(PlayerMoney::CurrentMoney(), 80);
    Outcome end = Settle(game, zone);
    EXPECT_EQ(end.wallet, 80);
    EXPECT_EQ(end.price, 80);
    game.Run(3);
    EXPECT_EQ(PlayerMoney::CurrentMoney(), 80) << "nothing more is taken while the character is outside";

    // Coming back pays exactly the rest and not a note more.
    game.Wallet(200);
    game.WalkTo(zone.Node());
    game.Run(8);
    end = Settle(game, zone);
    EXPECT_EQ(end.wallet, 120);
    EXPECT_EQ(end.price, 0);
}

TEST(ZoneTest, OverlappingVisitsNeverPayTheSamePartOfThePriceTwice) {
    struct Case {
        const char* name;
        // Out and in again this long after the first entry.
        float leaveAfter;
    };
    const Case cases[] = {
        {"again within waitBeforeInteraction", 0.05f},
        {"again while the first notes fly", 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Slow flights: every note of the first visit is still in the air at the second.
        EconomyWorld game({.transferInterval = 0.1f, .transferDuration = 1.0f});
        UnlockZone& zone = game.AddUnlockZone({.price = 30, .waitBeforeInteraction = 0.1f});
        game.Wallet(100);
        game.WalkTo(zone.Node());
        game.Run(c.leaveAfter);
        game.WalkAway();
        game.Step(2);
        game.WalkTo(zone.Node());
        game.Run(3);
        EXPECT_EQ(PlayerMoney::CurrentMoney(), 70);
        EXPECT_EQ(zone.UnlockMoney(), 0);
        EXPECT_FALSE(zone.Node().ActiveSelf());
        EXPECT_EQ(game.ModelsInLevel(), 0) << "no model is stranded when the zone goes";
    }
}

TEST(ZoneTest, APriceThatIsNoWholeNumberOfNotesIsPaidAtZeroOrBelowAndNeverShowsLess) {
    engine::LogCapture log;
    EconomyWorld game;
    ZoneParts parts;
    LevelZone& zone = game.AddLevelZone({.price = 25}, &parts);
    WinCounter counter;
    game.Wallet(100);
    game.WalkTo(zone.Node());
    game.Run(3);
    const Outcome end = Settle(game, zone);
    EXPECT_EQ(end.wallet, 70);
    EXPECT_EQ(end.price, 0);
    EXPECT_EQ(parts.label->Text(), "FULL");
    EXPECT_FLOAT_EQ(parts.bar->FillAmount(), 1);
    EXPECT_EQ(counter.wins, 1);
}

TEST(ZoneTest, AZoneStoredAsPaidDoesItsJobAtOnceWithoutMoneyMoving) {
    EconomyWorld game;
    SaveStore::SetInt("unlock", 0);
    SaveStore::SetInt("level", 0);
    WinCounter counter;
    SceneNode* opens = nullptr;
    UnlockZone& unlock = game.AddUnlockZone({.price = 30, .saveId = "unlock"}, &opens);
    EXPECT_TRUE(opens->ActiveSelf());
    EXPECT_FALSE(unlock.Node().ActiveSelf());

    game.AddLevelZone({.price = 30, .saveId = "level", .at = {-10, 0, 0}});
    EXPECT_EQ(counter.wins, 0);
    game.Step();
    EXPECT_EQ(counter.wins, 1) << "the stored level zone wins at the end of its first frame";
    EXPECT_EQ(game.ModelsInLevel(), 0);
    EXPECT_EQ(PlayerMoney::CurrentMoney(), 0);
}

TEST(ZoneTest, ASaveInTheMiddleOfAPaymentLosesAndMakesNoMoney) {
    // Quit at several moments of one payment; the restarted game has the same total of
    // wallet and paid price, and the zone shows the paid fraction.
    for (float quitAfter : {0.0f, 0.15f, 0.35f, 0.6f, 1.5f}) {
        SCOPED_TRACE(quitAfter);
        auto build = [](EconomyWorld& g) { g.AddUnlockZone({.price = 50}); };
        EconomyWorld game({.transferInterval = 0.2f, .transferDuration = 0.4f}, build);
        UnlockZone* zone = Scene::FindFirst<UnlockZone>();
        game.Wallet(40);
        game.WalkTo(zone->Node());
        game.Run(quitAfter);

        game.Restart();
        zone = Scene::FindFirst<UnlockZone>();
        ASSERT_NE(zone, nullptr);
        const int paid = 50 - zone->UnlockMoney();
        EXPECT_EQ(PlayerMoney::CurrentMoney() + paid, 40);
        EXPECT_EQ(paid % 10, 0);
        EXPECT_EQ(zone->GetStartingMoney(), 50);
        EXPECT_EQ(game.ModelsInLevel(), 0);
    }
}

// The save file deleted under the running game (the runtime editor's control): the next save
// writes the running state again, also what lies on inactive nodes, so a restart shows the
// zone opened and the placed note taken rather than both back as at the level's start.
TEST(ZoneTest, AfterTheSaveFileIsDeletedTheNextSaveWritesTheRunningStateAgain) {
    auto build = [](EconomyWorld& g) {
        g.AddUnlockZone({.price = 30, .saveId = "wing"});
        MakeNote(g.Level(), "Placed", "note").Node().SetPosition({-10, 0, 0});
        // A zone behind a wing that never opened holds only what was authored.
        SceneNode& closed = Scene::CreateNode("ClosedWing", &g.Level());
        closed.SetActive(false);
        Scene::CreateNode("Inner", &closed).AddComponent<UnlockZone>().saveId = "inner";
    };
    EconomyWorld game({}, build);
    game.Wallet(30);
    game.WalkTo(*game.Level().FindChild("wing"));
    ASSERT_TRUE(game.RunUntil(3, [&] { return !game.Level().FindChild("wing")->ActiveSelf(); }));
    game.WalkTo(*game.Level().FindChild("Placed"));
    ASSERT_TRUE(
        game.RunUntil(3, [] { return PlayerMoney::CurrentMoney() == 10 && Money::MoneyInFlight() == 0; }));
    game.WalkAway();
    game.Step();

    SaveSwitch::Instance().DeleteSaveFile();
    ASSERT_TRUE(SaveStore::Keys().empty());
    game.Restart();
    EXPECT_FALSE(game.Level().FindChild("wing")->ActiveSelf()) << "the zone is still open";
    EXPECT_TRUE(game.Level().FindChild("wingOpens")->ActiveSelf());
    const SceneNode* note = game.Level().FindChild("Placed");
    EXPECT_TRUE(!note || !note->ActiveInHierarchy()) << "the taken note does not come back";
    EXPECT_EQ(PlayerMoney::CurrentMoney(), 10);
    EXPECT_FALSE(SaveStore::HasKey("inner")) << "a zone that never came into play stores nothing";
}

TEST(ZoneTest, APaidLevelZoneIsStoredWithTheWinAndOnTheWinScreenNothingElseIsSaved) {
    // Counts the wins of every start: the event bus is emptied when a world ends.
    struct Wins {
        int count = 0;
        SignalConnection connection;
        void OnLevelWin() { ++count; }
    } wins;
    auto build = [&wins](EconomyWorld& g) {
        g.AddLevelZone({.price = 20, .saveId = "level"});
        wins.connection = EventBus::OnLevelWin.Connect(&wins, &Wins::OnLevelWin);
    };
    EconomyWorld game({}, build);
    game.Wallet(50);
    game.WalkTo(Scene::FindFirst<LevelZone>()->Node());
    ASSERT_TRUE(game.RunUntil(3, [&] { return wins.count == 1; }));
    EXPECT_EQ(SaveStore::GetInt("level", -1), 0) << "stored with the win";
    game.World().Pause(true);
    EXPECT_FALSE(SaveStore::HasKey(PlayerMoney::MoneyString)) << "the win cleared the wallet";

    game.Restart();
    EXPECT_EQ(wins.count, 2) << "the won level is won again at the end of its first frame";
    EXPECT_EQ(PlayerMoney::CurrentMoney(), 0);
}

}  // namespace
