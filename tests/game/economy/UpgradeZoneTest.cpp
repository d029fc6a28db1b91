// Upgrade zones: every kind of upgrade bought through a zone changes its owner's live record,
// a zone walks through its list and closes, and a loaded zone resumes where it was.

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/LogSink.h"
#include "game/drones/fleet/AIManager.h"
#include "game/economy/upgrades/SAIIncreaseUpgrade.h"
#include "game/economy/upgrades/SAISpeedUpgrade.h"
#include "game/economy/upgrades/SAIStackUpgrade.h"
#include "game/economy/upgrades/SPackageMachineUpgrade.h"
#include "game/economy/upgrades/SPlayerSpeedUpgrade.h"
#include "game/economy/upgrades/SPlayerStackUpgrade.h"
#include "game/economy/upgrades/STruckUpgrade.h"
#include "game/economy/upgrades/UpgradeZone.h"
#include "game/machines/package/PackageMachine.h"
#include "game/machines/trucks/ItemTruckHandler.h"
#include "game/player/PlayerMover.h"
#include "game/player/PlayerStackOrderer.h"
#include "platform/SaveStore.h"
#include "tests/game/economy/EconomyWorld.h"

namespace {
using namespace economy_fixture;

// The authored records of the owners that upgrades change. They outlive every world.
struct Authored {
    // Sets the base values that the expected results below start from, such as a stack limit of 5
    // that an increase of 2 takes to 7. Changing a number here means changing those results too.
    Authored() {
        playerMove.SetName("settings/PlayerMovement");
        Author(playerMove, "MoveSpeed", 1.5f);
        playerStack.SetName("settings/PlayerStack");
        Author(playerStack, "StackLimit", 5);
        boxMove.SetName("settings/BoxDroneMovement");
        itemMove.SetName("settings/ItemDroneMovement");
        // Both drone kinds get the same speed, so an upgrade meant for one kind shows up as a
        // difference between the two records.
        for (SAIMovementSettings* record : {&boxMove, &itemMove}) Author(*record, "MoveSpeed", 3.0f);
        boxStack.SetName("settings/BoxDroneStack");
        itemStack.SetName("settings/ItemDroneStack");
        for (SAIStackSettings* record : {&boxStack, &itemStack}) Author(*record, "StackLimit", 3);
        truck.SetName("settings/ItemTruck");
        Author(truck, "ItemCount", 4);
        machine.SetName("settings/Machine");
        Author(machine, "RollSpeed", 1.0f);
        Author(machine, "MoveDuration", 0.8f);
        // Drones made from these templates carry the template names, which is how DroneNames tells
        // the kinds apart.
        boxDrone = std::make_unique<Template>("templates/BoxDrone");
        itemDrone = std::make_unique<Template>("templates/ItemDrone");
    }
    SPlayerMovementSettings playerMove;
    SPlayerStackSettings playerStack;
    SAIMovementSettings boxMove, itemMove;
    SAIStackSettings boxStack, itemStack;
    STruckSettings truck;
    SPackageMachineSettings machine;
    // The yard passes raw pointers to these templates and to the records above, so an Authored
    // object must be declared before the yards that use it.
    std::unique_ptr<Template> boxDrone, itemDrone;
};

// Makes one upgrade record, with author filling in the fields special to T. It runs last, after
// name and price are set, and an empty function is skipped. The caller owns the result and must
// keep it alive as long as the yard, because ZoneSetup holds only raw pointers.
template <class T>
std::unique_ptr<T> Upgrade(const std::string& name, int price, const std::function<void(T&)>& author = {}) {
    auto record = std::make_unique<T>();
    record->SetName(name);
    record->unlockMoney = price;
    if (author) author(*record);
    return record;
}

struct ZoneSetup {
    // In order of sale. Build makes one icon for each entry, under the same index.
    std::vector<const SUpgradeObject*> upgrades;
    // Copied to the zone's isPackageMachineUpgrade.
    bool forMachine = false;
    // When false the machine's node stays inactive, so the machine never starts and the gate stays
    // shut unless a test opens it.
    bool machineActive = true;
    // Whether the zone names the machine as the one it upgrades.
    bool machineWired = true;
    // A placed note under the save key "note", away from the zone.
    bool placedNote = false;
};

// The yard with every owner of a live record: the player's mover and stack, the drone
// manager, the item truck handler and a package machine (whose start unlocks the gate), and
// one upgrade zone selling `setup.upgrades`.
class UpgradeYard {
public:
    // The world keeps these callbacks and runs them again on a restart, long after this
    // constructor has returned. That is why setup is captured by copy, while authored is captured
    // by reference and has to outlive the yard.
    UpgradeYard(const Authored& authored, ZoneSetup setup)
        : game(
              {.transferInterval = 0.1f}, [&authored, setup](EconomyWorld& g) { Build(g, authored, setup); },
              [&authored](SceneNode& player) {
                  player.AddComponent<PlayerMover>().playerMovementSettings = &authored.playerMove;
                  player.AddComponent<PlayerStackOrderer>().playerStackSettings = &authored.playerStack;
              }) {}

    // The accessors look their object up on each call because a restart replaces the whole level.
    // A reference obtained before Restart or CrashAndRestart must not be used after it.
    UpgradeZone& Zone() { return *Scene::FindFirst<UpgradeZone>(); }
    AIManager& Drones() { return *Scene::FindFirst<AIManager>(); }
    PackageMachine& Machine() { return *game.Level().FindChild("Machine")->GetComponent<PackageMachine>(); }
    // Gives the mover's live record, the one upgrades change, not the authored record it was made
    // from.
    SPlayerMovementSettings& PlayerMove() {
        return *game.Player().GetComponent<PlayerMover>()->PlayerMovementSettingsInstance();
    }
    SPlayerStackSettings& PlayerStack() {
        return *game.Player().GetComponent<PlayerStackOrderer>()->PlayerStackSettingsInstance();
    }
    // Lists the children of the manager's node in child order, so a test can check which drones
    // exist and also the order in which they were made.
    std::vector<std::string> DroneNames() {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < Drones().Node().ChildCount(); ++i)
            names.push_back(Drones().Node().Child(i).Name());
        return names;
    }
    // k must be below the number of upgrades in the setup, as there is one icon for each and the
    // index is not checked.
    bool IconOn(std::size_t k) { return Zone().upgradeIconObjects[k]->ActiveSelf(); }

    // Pays from a wallet of `wallet` until every model has landed, then walks out.
    void Visit(int wallet) {
        // Sets the wallet to this amount instead of adding to it, so a test with several visits
        // passes in what the last one left.
        game.Wallet(wallet);
        game.WalkTo(Zone().Node());
        game.Run(2);
        game.WalkAway();
        // Two frames let the zone notice that the character has left. Without that, the next Visit
        // might count as the same stay, and a stay buys only one upgrade.
        game.Step(2);
    }

    EconomyWorld game;

private:
    // Builds the level for the first start and for each restart. The managers and the machine come
    // before the zone, which takes a pointer to the machine.
    static void Build(EconomyWorld& g, const Authored& a, const ZoneSetup& setup) {
        SceneNode& managers = Scene::CreateNode("Managers", &g.Level());
        // The node stays inactive while its components are added and wired, so they come into play
        // at SetActive(true) with their records and templates in place.
        managers.SetActive(false);
        managers.AddComponent<ItemTruckHandler>().truckSettings = &a.truck;
        AIManager& drones = managers.AddComponent<AIManager>();
        drones.boxDrone = a.boxDrone.get();
        drones.itemDrone = a.itemDrone.get();
        // The managers' own node serves as the place where both kinds of drone are made.
        drones.boxDroneGeneratePoint = &managers;
        drones.itemDroneGeneratePoint = &managers;
        drones.boxDroneMovementSettings = &a.boxMove;
        drones.boxDroneStackSettings = &a.boxStack;
        drones.itemDroneMovementSettings = &a.itemMove;
        drones.itemDroneStackSettings = &a.itemStack;
        managers.SetActive(true);

        SceneNode& machineNode = Scene::CreateNode("Machine", &g.Level());
        // Wired while inactive, like the managers. With machineActive false it simply stays that
        // way, yet the zone can still be given a pointer to it.
        machineNode.SetActive(false);
        PackageMachine& machine = machineNode.AddComponent<PackageMachine>();
        machine.packageMachineSettings = &a.machine;
        machine.saveId = "machine";
        machineNode.SetActive(setup.machineActive);
        if (setup.placedNote) MakeNote(g.Level(), "Placed", "note").Node().SetPosition({-10, 0, 0});

        // The price of 0 is only a placeholder: the zone shows and charges the unlockMoney of the
        // upgrade on offer. The saveId is the key of the remaining price and the prefix of the key
        // of the purchase count.
        g.AddZone<UpgradeZone>({.price = 0, .saveId = "upgrades"}, nullptr, [&](UpgradeZone& zone) {
            // Fills both lists in step, so upgrade k and icon k belong together.
            for (std::size_t k = 0; k < setup.upgrades.size(); ++k) {
                zone.upgradeObjects.emplace_back(setup.upgrades[k]);
                zone.upgradeIconObjects.emplace_back(zone.Node().CreateChild("Icon" + std::to_string(k)));
            }
            zone.isPackageMachineUpgrade = setup.forMachine;
            // Left out, the zone has no machine to upgrade, which is the second case of the last
            // test.
            if (setup.machineWired) zone.packageMachine = &machine;
        });
    }
};

// Counts the times OnAIUpgrade is raised while it lives. The connection holds a pointer to this
// object, so the counter must not be moved. Create it after the yard, since the event bus is
// emptied when a world ends.
struct UpgradeCounter {
    void OnAIUpgrade() { ++raised; }
    int raised = 0;
    SignalConnection connection = EventBus::OnAIUpgrade.Connect(this, &UpgradeCounter::OnAIUpgrade);
};

// Each case sells a single upgrade priced 10 in a new yard, then checks the live record, the
// number of OnAIUpgrade signals and the count of purchases.
TEST(UpgradeZoneTest, EveryKindOfUpgradeBoughtInAZoneChangesItsOwnersLiveRecord) {
    struct Case {
        const char* name;
        std::unique_ptr<SUpgradeObject> upgrade;
        bool forMachine;
        int expectedSignals;
        std::function<void(UpgradeYard&)> check;
    };
    std::vector<Case> cases;
    // 1.5 + 0.3 would be 1.8, so this case shows the increase being cut off at the limit of 1.7.
    cases.push_back({"player speed stops at 1.7",
                     Upgrade<SPlayerSpeedUpgrade>("speed", 10, [](auto& u) { u.playerSpeedIncrease = 0.3f; }),
                     false, 0, [](UpgradeYard& y) { EXPECT_FLOAT_EQ(y.PlayerMove().MoveSpeed(), 1.7f); }});
    cases.push_back({"player stack",
                     Upgrade<SPlayerStackUpgrade>("stack", 10, [](auto& u) { u.playerStackIncrease = 2; }),
                     false, 0, [](UpgradeYard& y) { EXPECT_EQ(y.PlayerStack().StackLimit(), 7); }});
    // A single purchase can serve both kinds. Making drones raises no OnAIUpgrade, unlike the
    // changes to drone speed and stack below.
    cases.push_back({"one drone of each kind, box first",
                     Upgrade<SAIIncreaseUpgrade>(
                         "drones", 10, [](auto& u) { u.upgradeBoxDrone = u.upgradeItemDrone = true; }),
                     false, 0, [](UpgradeYard& y) {
                         EXPECT_EQ(y.DroneNames(),
                                   (std::vector<std::string>{"templates/BoxDrone", "templates/ItemDrone"}));
                     }});
    // Only the box drones gain, 3.0 + 0.5 = 3.5, and the item drones keep 3.0.
    cases.push_back({"box drone speed",
                     Upgrade<SAISpeedUpgrade>("droneSpeed", 10,
                                              [](auto& u) {
                                                  u.upgradeBoxDrone = true;
                                                  u.aiSpeedIncrease = 0.5f;
                                              }),
                     false, 1, [](UpgradeYard& y) {
                         EXPECT_FLOAT_EQ(y.Drones().BoxDroneMovementSettingsInstance()->MoveSpeed(), 3.5f);
                         EXPECT_FLOAT_EQ(y.Drones().ItemDroneMovementSettingsInstance()->MoveSpeed(), 3.0f);
                     }});
    // With neither kind chosen both speeds stay at 3.0, but the signal is still raised once.
    cases.push_back({"drone speed for no kind still announces it",
                     Upgrade<SAISpeedUpgrade>("noSpeed", 10, [](auto& u) { u.aiSpeedIncrease = 0.5f; }),
                     false, 1, [](UpgradeYard& y) {
                         EXPECT_FLOAT_EQ(y.Drones().BoxDroneMovementSettingsInstance()->MoveSpeed(), 3.0f);
                         EXPECT_FLOAT_EQ(y.Drones().ItemDroneMovementSettingsInstance()->MoveSpeed(), 3.0f);
                     }});
    // The mirror of the speed case: the item drones go from 3 to 5 and the box drones keep 3.
    cases.push_back({"item drone stack",
                     Upgrade<SAIStackUpgrade>("droneStack", 10,
                                              [](auto& u) {
                                                  u.upgradeItemDrone = true;
                                                  u.aiStackIncrease = 2;
                                              }),
                     false, 1, [](UpgradeYard& y) {
                         EXPECT_EQ(y.Drones().ItemDroneStackSettingsInstance()->StackLimit(), 5);
                         EXPECT_EQ(y.Drones().BoxDroneStackSettingsInstance()->StackLimit(), 3);
                     }});
    cases.push_back({"truck load",
                     Upgrade<STruckUpgrade>("truck", 10, [](auto& u) { u.itemCountIncrease = 3; }), false, 0,
                     [](UpgradeYard&) {
                         EXPECT_EQ(ItemTruckHandler::Instance().ItemTruckSettingsInstance().ItemCount(), 7);
                     }});
    // The two increases work differently. The roll speed is added to, 1.0 + 0.5 = 1.5, while a
    // move speed increase of 2 halves the duration, 0.8 / 2 = 0.4.
    cases.push_back({"machine speed",
                     Upgrade<SPackageMachineUpgrade>("machine", 10,
                                                     [](auto& u) {
                                                         u.moveSpeedIncrease = 2;
                                                         u.rollSpeedIncrease = 0.5f;
                                                     }),
                     true, 0, [](UpgradeYard& y) {
                         EXPECT_FLOAT_EQ(y.Machine().PackageMachineSettingsInstance()->RollSpeed(), 1.5f);
                         EXPECT_FLOAT_EQ(y.Machine().PackageMachineSettingsInstance()->MoveDuration(), 0.4f);
                     }});
    // All cases share these records, so an upgrade that wrote to them would spoil the starting
    // values of the cases after it. The checks after the loop look for that directly.
    const Authored authored;
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpgradeYard yard(authored, {.upgrades = {c.upgrade.get()}, .forMachine = c.forMachine});
        // Connected after the yard is built, so only signals raised from the visit onwards are
        // counted.
        UpgradeCounter counter;
        // The wallet holds exactly the price, so a completed purchase leaves it at 0.
        yard.Visit(10);
        EXPECT_EQ(PlayerMoney::CurrentMoney(), 0);
        EXPECT_EQ(yard.Zone().UpgradeIndex(), 1);
        EXPECT_EQ(counter.raised, c.expectedSignals);
        c.check(yard);
    }
    EXPECT_FLOAT_EQ(authored.playerMove.MoveSpeed(), 1.5f) << "authored records never change";
    EXPECT_EQ(authored.truck.ItemCount(), 4);
}

// Follows one zone through three purchases and a restart. The wallet goes 100, 90, 70, 40 as the
// prices of 10, 20 and 30 are paid, one on each visit.
TEST(UpgradeZoneTest, AZoneSellsItsListInOrderClosesAfterTheLastAndComesBackAsItWas) {
    const Authored authored;
    const auto drones = Upgrade<SAIIncreaseUpgrade>("drones", 10, [](auto& u) { u.upgradeBoxDrone = true; });
    const auto stack = Upgrade<SPlayerStackUpgrade>("stack", 20, [](auto& u) { u.playerStackIncrease = 1; });
    const auto more = Upgrade<SAIIncreaseUpgrade>("more", 30, [](auto& u) { u.upgradeItemDrone = true; });
    UpgradeYard yard(authored, {.upgrades = {drones.get(), stack.get(), more.get()}});
    UpgradeZone& zone = yard.Zone();
    // Good for the visits below, which keep the same zone. After the restart the label is looked
    // up afresh.
    TextLabel& label = *zone.Node().FindChild("Price")->GetComponent<TextLabel>();
    EXPECT_EQ(label.Text(), "$10");
    EXPECT_TRUE(yard.IconOn(0));
    EXPECT_FALSE(yard.IconOn(1));

    // A stay buys one upgrade: the wallet keeps the rest until the character comes back.
    yard.Visit(100);
    EXPECT_EQ(PlayerMoney::CurrentMoney(), 90);
    EXPECT_EQ(label.Text(), "$20");
    // The starting money follows the upgrade on offer, so the bar measures progress against the
    // current price and not the first one.
    EXPECT_EQ(zone.GetStartingMoney(), 20);
    EXPECT_FALSE(yard.IconOn(0));
    EXPECT_TRUE(yard.IconOn(1));
    yard.Visit(90);
    yard.Visit(70);
    EXPECT_EQ(PlayerMoney::CurrentMoney(), 40);
    EXPECT_TRUE(zone.IsComplete());
    EXPECT_EQ(label.Text(), "FULL");
    // With nothing left to offer, the icon of the last upgrade stays on.
    EXPECT_TRUE(yard.IconOn(2));
    // With its trigger off the zone can't notice the character, so the visit below costs nothing.
    EXPECT_FALSE(zone.Node().GetComponent<BoxCollider>()->IsEnabled());
    EXPECT_EQ(yard.PlayerStack().StackLimit(), 6);
    yard.Visit(40);
    EXPECT_EQ(PlayerMoney::CurrentMoney(), 40) << "a complete zone takes nothing";

    // Loaded again: complete, and the bought drones are made again; the stack upgrade is in
    // the saved player record, not applied twice.
    yard.game.Restart();
    EXPECT_TRUE(yard.Zone().IsComplete());
    EXPECT_EQ(yard.Zone().Node().FindChild("Price")->GetComponent<TextLabel>()->Text(), "FULL");
    EXPECT_FALSE(yard.Zone().Node().GetComponent<BoxCollider>()->IsEnabled());
    EXPECT_TRUE(yard.IconOn(2));
    EXPECT_FALSE(yard.IconOn(0));
    // The first and third upgrades each made a drone, and the restart makes them again in the
    // order of purchase.
    EXPECT_EQ(yard.DroneNames(), (std::vector<std::string>{"templates/BoxDrone", "templates/ItemDrone"}));
    // 5 + 1 = 6. Applying the stored purchase a second time would give 7.
    EXPECT_EQ(yard.PlayerStack().StackLimit(), 6);
}

// The process killed right after a purchase, or after a later write that cannot wait (a placed
// note picked up, which stores the purchase count again), restarts with the count, the record
// the upgrade changed and the wallet that paid for it, all as they stood: never a count that
// says bought over a record that does not have it.
TEST(UpgradeZoneTest, AKillAfterAPurchaseRestartsWithTheCountAndTheUpgradedRecordTogether) {
    struct Case {
        const char* name;
        std::unique_ptr<SUpgradeObject> upgrade;
        bool forMachine;
        // Whether the placed note is picked up between the purchase and the crash, which brings a
        // further save.
        bool noteAfter;
        // The value of the changed record the upgrade is about, and what it must read.
        std::function<float(UpgradeYard&)> record;
        // A float for all kinds of record, so the cases with whole-number limits cast theirs.
        float upgraded;
    };
    std::vector<Case> cases;
    const auto speed = [](UpgradeYard& y) { return y.PlayerMove().MoveSpeed(); };
    // 1.5 + 0.1 = 1.6 stays below the limit of 1.7, so the full increase has to survive the crash.
    cases.push_back({"player speed",
                     Upgrade<SPlayerSpeedUpgrade>("speed", 10, [](auto& u) { u.playerSpeedIncrease = 0.1f; }),
                     false, false, speed, 1.6f});
    cases.push_back({"player speed, then a placed note",
                     Upgrade<SPlayerSpeedUpgrade>("speed", 10, [](auto& u) { u.playerSpeedIncrease = 0.1f; }),
                     false, true, speed, 1.6f});
    cases.push_back({"player stack",
                     Upgrade<SPlayerStackUpgrade>("stack", 10, [](auto& u) { u.playerStackIncrease = 2; }),
                     false, false,
                     [](UpgradeYard& y) { return static_cast<float>(y.PlayerStack().StackLimit()); }, 7});
    cases.push_back(
        {"box drone speed",
         Upgrade<SAISpeedUpgrade>("droneSpeed", 10,
                                  [](auto& u) {
                                      u.upgradeBoxDrone = true;
                                      u.aiSpeedIncrease = 0.5f;
                                  }),
         false, false,
         [](UpgradeYard& y) { return y.Drones().BoxDroneMovementSettingsInstance()->MoveSpeed(); }, 3.5f});
    // 3 + 2 = 5, with the note's save coming after the purchase.
    cases.push_back({"item drone stack",
                     Upgrade<SAIStackUpgrade>("droneStack", 10,
                                              [](auto& u) {
                                                  u.upgradeItemDrone = true;
                                                  u.aiStackIncrease = 2;
                                              }),
                     false, true,
                     [](UpgradeYard& y) {
                         return static_cast<float>(y.Drones().ItemDroneStackSettingsInstance()->StackLimit());
                     },
                     5});
    cases.push_back(
        {"truck load", Upgrade<STruckUpgrade>("truck", 10, [](auto& u) { u.itemCountIncrease = 3; }), false,
         false,
         [](UpgradeYard&) {
             return static_cast<float>(ItemTruckHandler::Instance().ItemTruckSettingsInstance().ItemCount());
         },
         7});
    cases.push_back(
        {"machine speed",
         Upgrade<SPackageMachineUpgrade>("machine", 10, [](auto& u) { u.rollSpeedIncrease = 0.5f; }), true,
         false, [](UpgradeYard& y) { return y.Machine().PackageMachineSettingsInstance()->RollSpeed(); },
         1.5f});
    const Authored authored;
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The note is placed in each case, even where nobody walks to it, so the level is the same
        // throughout.
        UpgradeYard yard(authored,
                         {.upgrades = {c.upgrade.get()}, .forMachine = c.forMachine, .placedNote = true});
        // The upgrade costs 10 and is the only one on the list, so 10 stay in the wallet for the
        // comparison after the crash.
        yard.Visit(20);
        ASSERT_EQ(yard.Zone().UpgradeIndex(), 1);
        if (c.noteAfter) {
            yard.game.WalkTo(*yard.game.Level().FindChild("Placed"));
            // Waits for the note's flag to be stored, not for its money to arrive, so the crash
            // can come while the note is still flying.
            ASSERT_TRUE(yard.game.RunUntil(3, [] { return SaveStore::GetBool("note", false); }));
        }
        // Checked before the crash as well, so that a failure afterwards points at saving and
        // loading and not at the upgrade itself.
        ASSERT_FLOAT_EQ(c.record(yard), c.upgraded);
        // Money in flight counts as already earned: a note caught in the air by the crash must be
        // in the wallet after the restart. With the note picked up that makes 10 + 10 = 20,
        // without it 10.
        const int wallet = PlayerMoney::CurrentMoney() + Money::MoneyInFlight();

        // No reference to the old level is held across this call. The checks below reach the new
        // one through the yard's accessors.
        yard.game.CrashAndRestart();
        EXPECT_EQ(yard.Zone().UpgradeIndex(), 1);
        EXPECT_FLOAT_EQ(c.record(yard), c.upgraded);
        EXPECT_EQ(PlayerMoney::CurrentMoney(), wallet);
    }
}

// Writes the save keys by hand and restarts, so loading is tested apart from buying. A count of 1
// offers the second upgrade, while 2 and 5 both lie past the end of a list of two.
TEST(UpgradeZoneTest, AStoredPurchaseCountResumesTheListAndACountPastItsEndMeansComplete) {
    const Authored authored;
    // No increase is set because only the prices, 10 and 30, matter in this test.
    const auto a = Upgrade<SPlayerStackUpgrade>("a", 10);
    const auto b = Upgrade<SPlayerStackUpgrade>("b", 30);
    struct Case {
        int storedCount;
        // The part of the price still unpaid, or -1 to store none.
        int storedPrice;
        bool complete;
        int expectedPrice;
        // The paid share of the price. With 20 of 30 still to pay it is (30 - 20) / 30 = 1/3, and
        // a complete zone shows a full bar.
        float expectedBar;
    };
    for (const Case& c :
         {Case{1, 20, false, 20, 1.0f / 3.0f}, Case{2, -1, true, 0, 1.0f}, Case{5, -1, true, 0, 1.0f}}) {
        SCOPED_TRACE(c.storedCount);
        UpgradeYard yard(authored, {.upgrades = {a.get(), b.get()}});
        // What an earlier run stored; the quit of this one must not write over it.
        SaveSwitch::Instance().isSaveActive = false;
        // The key is the zone's saveId "upgrades" followed by "UpgradeCount". The remaining price
        // is stored under the saveId alone.
        SaveStore::SetInt("upgradesUpgradeCount", c.storedCount);
        if (c.storedPrice >= 0) SaveStore::SetInt("upgrades", c.storedPrice);
        yard.game.Restart();
        UpgradeZone& zone = yard.Zone();
        EXPECT_EQ(zone.IsComplete(), c.complete);
        EXPECT_EQ(zone.UnlockMoney(), c.expectedPrice);
        // 30 in all three cases: the second upgrade is either on offer or, in a complete zone, the
        // last one sold.
        EXPECT_EQ(zone.GetStartingMoney(), 30);
        EXPECT_NEAR(zone.Node().FindChild("Bar")->GetComponent<Image>()->FillAmount(), c.expectedBar, 1e-5f);
        // The second icon is on both while its upgrade is for sale and after the list is finished.
        EXPECT_TRUE(yard.IconOn(1));
        EXPECT_FALSE(yard.IconOn(0));
    }
}

// One visit pays 10 for the first upgrade, and the free one follows without another visit. The
// third, at 20, becomes the offer and stays unsold although 40 remain, because a stay pays for one
// upgrade only.
TEST(UpgradeZoneTest, AnUpgradeOnSaleForNothingIsBoughtAsSoonAsItIsOffered) {
    const Authored authored;
    const auto a = Upgrade<SPlayerStackUpgrade>("a", 10, [](auto& u) { u.playerStackIncrease = 1; });
    const auto free = Upgrade<SPlayerStackUpgrade>("free", 0, [](auto& u) { u.playerStackIncrease = 1; });
    const auto c = Upgrade<SPlayerStackUpgrade>("c", 20, [](auto& u) { u.playerStackIncrease = 1; });
    UpgradeYard yard(authored, {.upgrades = {a.get(), free.get(), c.get()}});
    yard.Visit(50);
    EXPECT_EQ(PlayerMoney::CurrentMoney(), 40);
    EXPECT_EQ(yard.Zone().UpgradeIndex(), 2);
    EXPECT_EQ(yard.Zone().UnlockMoney(), 20);
    // 5 + 1 + 1 = 7, so the free upgrade was applied and not merely skipped.
    EXPECT_EQ(yard.PlayerStack().StackLimit(), 7);
}

// The upgrade is one for the player and needs no machine, so it is the shut gate alone that keeps
// the zone from taking money.
TEST(UpgradeZoneTest, BeforeThePackageMachineAnUpgradeZoneTakesNothing) {
    const Authored authored;
    const auto a = Upgrade<SPlayerStackUpgrade>("a", 10);
    UpgradeYard yard(authored, {.upgrades = {a.get()}, .machineActive = false});
    yard.Visit(50);
    EXPECT_EQ(PlayerMoney::CurrentMoney(), 50);
    EXPECT_EQ(yard.Zone().UpgradeIndex(), 0);
}

// Covers a machine that is wired but inactive and one that is active but not wired. In both,
// wallet, price and purchase count must stay as they were.
TEST(UpgradeZoneTest, AMachineUpgradeWithNoLiveMachineTakesNothingAndSaysWhy) {
    struct Case {
        const char* name;
        bool machineActive;
        bool machineWired;
        const char* logged;
    };
    // The messages quote the zone's saveId and the name of the machine's node, both set in Build,
    // so renaming either there changes the text expected here.
    const Case cases[] = {
        {"a machine that never started", false, true,
         "UpgradeZone \"upgrades\": its package machine \"Machine\" has not come into play; no money is taken"},
        {"no machine set", true, false,
         "UpgradeZone \"upgrades\": packageMachine is not set; no money is taken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created before the yard, so an error logged while the level is being built is captured
        // too.
        engine::LogCapture log;
        const Authored authored;
        const auto faster =
            Upgrade<SPackageMachineUpgrade>("faster", 10, [](auto& u) { u.moveSpeedIncrease = 2; });
        UpgradeYard yard(authored, {.upgrades = {faster.get()},
                                    .forMachine = true,
                                    .machineActive = c.machineActive,
                                    .machineWired = c.machineWired});
        // Opens the gate by hand, because the inactive machine of the first case never does.
        // Otherwise the shut gate would stop the payment before the missing machine mattered.
        yard.game.UnlockPackageMachine();
        // 10 is enough to buy the upgrade, so an untouched wallet can't be put down to a lack of
        // money.
        yard.Visit(10);
        EXPECT_EQ(PlayerMoney::CurrentMoney(), 10);
        EXPECT_EQ(yard.Zone().UpgradeIndex(), 0);
        EXPECT_EQ(yard.Zone().UnlockMoney(), 10);
        EXPECT_TRUE(log.HasError(c.logged)) << testing::PrintToString(log.Errors());
    }
}

}  // namespace
