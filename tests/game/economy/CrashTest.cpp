// A process killed right after a write that cannot wait for the next save (a placed note
// picked up, an unlock zone paid) restarts with the wallet, the zone prices and the collected
// notes as they stood at that write: no money made, none lost; and with the tutorial at a step
// whose target is still there.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/presentation/TutorialManager.h"
#include "game/presentation/TutorialObject.h"
#include "platform/SaveStore.h"
#include "tests/game/economy/EconomyWorld.h"

namespace {
using namespace economy_fixture;

// Two unlock zones and a placed note, far enough apart to visit one at a time.
void BuildYard(EconomyWorld& g) {
    g.AddUnlockZone({.price = 50, .saveId = "zoneA", .at = {10, 0, 0}});
    g.AddUnlockZone({.price = 30, .saveId = "zoneB", .at = {-10, 0, 0}});
    MakeNote(g.Level(), "Placed", "note").Node().SetPosition({0, 0, 10});
}

UnlockZone& ZoneNamed(EconomyWorld& game, const char* saveId) {
    return *game.Level().FindChild(saveId)->GetComponent<UnlockZone>();
}

// What the money of the yard is worth to a save: notes flying to the counter count as
// arrived, money flying to a zone as landed.
struct Ledger {
    int wallet;
    int priceA;
    int priceB;
    bool noteCollected;
    bool operator==(const Ledger&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Ledger& m) {
    return out << "wallet " << m.wallet << ", zoneA " << m.priceA << ", zoneB " << m.priceB
               << (m.noteCollected ? ", note collected" : ", note lying");
}
Ledger LedgerOf(EconomyWorld& game) {
    const auto price = [&](const char* saveId) {
        const UnlockZone& zone = ZoneNamed(game, saveId);
        return zone.UnlockMoney() - zone.MoneyInFlight();
    };
    const SceneNode* note = game.Level().FindChild("Placed");
    return {PlayerMoney::CurrentMoney() + Money::MoneyInFlight(), price("zoneA"), price("zoneB"),
            !note || note->GetComponent<CollectMoney>()->IsCollected()};
}

void PayIntoUntilShort(EconomyWorld& game, const char* saveId) {
    UnlockZone& zone = ZoneNamed(game, saveId);
    game.WalkTo(zone.Node());
    game.RunUntil(5, [&] {
        return PlayerMoney::CurrentMoney() < game.Money().MoneyValue() && zone.MoneyInFlight() == 0;
    });
    game.WalkAway();
    game.Step();
}

bool NoteStoredAsCollected(EconomyWorld&) {
    return SaveStore::GetBool("note", false);
}
bool ZoneBOpened(EconomyWorld& game) {
    return !ZoneNamed(game, "zoneB").Node().ActiveSelf();
}

TEST(CrashTest, AKillRightAfterAnAtOnceWriteRestartsWithTheMoneyAsItStoodThen) {
    struct Case {
        const char* name;
        int savedWallet;
        // What happens after the last regular save, up to the move that writes at once.
        std::function<void(EconomyWorld&)> play;
        // Seen in the frame of that write.
        std::function<bool(EconomyWorld&)> written;
        Ledger expected;
    };
    const Case cases[] = {
        {"a placed note picked up after zone A was part paid",
         20,
         [](EconomyWorld& g) {
             PayIntoUntilShort(g, "zoneA");
             g.WalkTo(*g.Level().FindChild("Placed"));
         },
         NoteStoredAsCollected,
         {.wallet = 10, .priceA = 30, .priceB = 30, .noteCollected = true}},
        {"zone B paid after zone A was part paid and more money came in",
         20,
         [](EconomyWorld& g) {
             PayIntoUntilShort(g, "zoneA");
             g.Wallet(30);
             g.WalkTo(ZoneNamed(g, "zoneB").Node());
         },
         ZoneBOpened,
         {.wallet = 0, .priceA = 30, .priceB = 0, .noteCollected = false}},
        {"zone B paid while the placed note flies to the counter",
         30,
         [](EconomyWorld& g) {
             g.WalkTo(ZoneNamed(g, "zoneB").Node());
             g.RunUntil(2, [] { return PlayerMoney::CurrentMoney() == 0; });
             g.WalkTo(*g.Level().FindChild("Placed"));
         },
         ZoneBOpened,
         {.wallet = 10, .priceA = 50, .priceB = 0, .noteCollected = true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Slow flights to the counter: the note is still in the air when zone B is paid.
        EconomyWorld game({.transferInterval = 0.1f, .uiMoveDuration = 2.0f}, BuildYard);
        game.Wallet(c.savedWallet);
        game.Restart();
        ASSERT_EQ(PlayerMoney::CurrentMoney(), c.savedWallet);

        c.play(game);
        ASSERT_TRUE(game.RunUntil(3, [&] { return c.written(game); }));
        const Ledger atTheWrite = LedgerOf(game);
        ASSERT_EQ(atTheWrite, c.expected);

        game.CrashAndRestart();
        game.Step();
        EXPECT_EQ(LedgerOf(game), atTheWrite);
        EXPECT_EQ(ZoneBOpened(game), c.expected.priceB == 0);
    }
}

// The first steps of the first level's tutorial in the yard: take the two notes lying on a
// pallet (money markers), pay the unlock zone with them (its unlock marker), then walk to a
// marker. The notes and the zone commit at once; the step otherwise only at a pause or quit.
constexpr Vec3 kCash{0, 0, 10};
constexpr Vec3 kNoteOffset(int i) {
    return {static_cast<float>(i) * 4 - 2, 0, 0};
}
void BuildTutorialYard(EconomyWorld& g) {
    SceneNode& cash = Scene::CreateNode("Cash", &g.Level());
    cash.SetPosition(kCash);
    Scene::CreateNode("Pallet", &cash);
    SceneNode& icon = Scene::CreateNode("CashIcon", &cash);
    icon.SetActive(false);
    std::vector<Ref<TutorialObject>> steps;
    for (int i = 0; i < 2; ++i) {
        SceneNode& note = Scene::CreateNode("Note" + std::to_string(i), &cash);
        note.SetActive(false);
        note.SetLocalPosition(kNoteOffset(i));
        auto& trigger = note.AddComponent<SphereCollider>();
        trigger.isTrigger = true;
        trigger.radius = 0.3f;
        note.AddComponent<Money>();
        note.AddComponent<CollectMoney>().saveId = "cash" + std::to_string(i);
        TutorialObject& marker = note.AddComponent<TutorialObject>();
        marker.tutorialIcon = &icon;
        marker.tutorialType = TutorialType::Money;
        marker.tutorialIndex = 0;
        if (i == 0) steps.emplace_back(&marker);
        note.SetActive(true);
    }
    UnlockZone& zone = g.AddZone<UnlockZone>(
        {.price = 20, .saveId = "machineZone", .at = {10, 0, 0}}, nullptr, [&](UnlockZone& z) {
            SceneNode& opened = Scene::CreateNode("Wing", &g.Level());
            opened.SetActive(false);
            z.enabledZone = &opened;
            TutorialObject& marker = z.Node().AddComponent<TutorialObject>();
            marker.SetEnabled(false);
            marker.tutorialType = TutorialType::Unlock;
            marker.tutorialIndex = 1;
        });
    steps.emplace_back(zone.Node().GetComponent<TutorialObject>());
    SceneNode& walk = Scene::CreateNode("WalkHere", &g.Level());
    walk.SetActive(false);
    walk.SetPosition({-10, 0, 0});
    walk.AddComponent<BoxCollider>().isTrigger = true;
    TutorialObject& marker = walk.AddComponent<TutorialObject>();
    marker.tutorialType = TutorialType::Trigger;
    marker.tutorialIndex = 2;
    steps.emplace_back(&marker);
    walk.SetActive(true);
    Scene::CreateNode("Tutorial", &g.Level()).AddComponent<TutorialManager>().tutorialObjects = steps;
}

// Where the character stands in frame `frame` of the tutorial's play.
Vec3 TutorialWalk(EconomyWorld& g, int frame) {
    if (frame >= 10 && frame < 20) return kCash + kNoteOffset(0);
    if (frame >= 20 && frame < 30) return kCash + kNoteOffset(1);
    if (frame >= 100 && frame < 170) return g.Level().FindChild("machineZone")->Position();
    if (frame >= 190 && frame < 200) return g.Level().FindChild("WalkHere")->Position();
    return EconomyWorld::kAway;
}
constexpr int kTutorialFrames = 230;

// What the step the tutorial resumes at asks for is still there to be done.
::testing::AssertionResult StepTargetExists(EconomyWorld& g) {
    const TutorialManager* manager = Scene::FindFirst<TutorialManager>();
    if (!manager) return ::testing::AssertionFailure() << "no tutorial";
    const int step = manager->GetTutorialIndex();
    if (step == 0) {
        for (Money* note : Scene::FindAll<Money>())
            if (const CollectMoney* placed = note->Node().GetComponent<CollectMoney>();
                placed && !placed->IsCollected())
                return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "step 0 asks for notes and none is left to take";
    }
    if (step == 1 && !g.Level().FindChild("machineZone")->ActiveSelf())
        return ::testing::AssertionFailure() << "step 1 asks to pay a zone that is open already";
    return ::testing::AssertionSuccess() << "step " << step;
}

TEST(CrashTest, AKillAtAnyMomentOfTheTutorialResumesItAtAStepThatCanBeDone) {
    {
        EconomyWorld whole({}, BuildTutorialYard);
        whole.Wallet(0);
        for (int frame = 0; frame < kTutorialFrames; ++frame) {
            whole.Player().SetPosition(TutorialWalk(whole, frame));
            whole.Step();
        }
        ASSERT_EQ(Scene::FindFirst<TutorialManager>()->GetTutorialIndex(), 3)
            << "the play goes through every step";
    }
    for (int killedAt = 0; killedAt < kTutorialFrames; ++killedAt) {
        SCOPED_TRACE("killed after frame " + std::to_string(killedAt));
        EconomyWorld game({}, BuildTutorialYard);
        for (int frame = 0; frame <= killedAt; ++frame) {
            game.Player().SetPosition(TutorialWalk(game, frame));
            game.Step();
        }
        game.CrashAndRestart();
        game.Step();
        ASSERT_TRUE(StepTargetExists(game));
    }
}

// Notes taken before a restart are gone from their pallet for the step's count: the cash step
// completes with the last note, whichever session took the others.
TEST(CrashTest, NotesTakenBeforeAKillStillLetTheLastNoteCompleteTheCashStep) {
    EconomyWorld game({}, BuildTutorialYard);
    game.Wallet(0);
    for (int frame = 0; frame < 20; ++frame) {
        game.Player().SetPosition(TutorialWalk(game, frame));
        game.Step();
    }
    game.CrashAndRestart();
    game.Step();
    ASSERT_EQ(Scene::FindFirst<TutorialManager>()->GetTutorialIndex(), 0);
    game.Player().SetPosition(kCash + kNoteOffset(1));
    EXPECT_TRUE(
        game.RunUntil(2, [] { return Scene::FindFirst<TutorialManager>()->GetTutorialIndex() == 1; }));
}

}  // namespace
