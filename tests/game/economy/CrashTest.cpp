// A process killed right after a write that cannot wait for the next save (a placed note
// picked up, an unlock zone paid) restarts with the wallet, the zone prices and the collected
// notes as they stood at that write: no money made, none lost.

#include <gtest/gtest.h>

#include <functional>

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

}  // namespace
