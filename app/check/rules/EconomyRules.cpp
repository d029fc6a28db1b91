/*
 * Checks the authored prices, upgrades and unlock order of levels, and gathers the save keys of
 * zones and placed notes. The Collect functions fill lists in the CheckContext, and
 * CheckPricesArePositive reads the price list, so collecting has to come first. The upgrade rules
 * look at one zone or record at a time. CheckPackageMachineGate compares the zones and machines of
 * one level file through GatesOf, while CheckLevelsCannotDeadEnd hands a level to LevelEconomy and
 * turns a dead end into text with DeadEndText.
 */
#include <charconv>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/check/rules/ContentRules.h"
#include "app/check/rules/LevelEconomy.h"
#include "game/areas/collect/BoxCollectArea.h"
#include "game/economy/money/CollectMoney.h"
#include "game/economy/money/Money.h"
#include "game/economy/upgrades/SAISpeedUpgrade.h"
#include "game/economy/upgrades/SAIStackUpgrade.h"
#include "game/economy/upgrades/SPackageMachineUpgrade.h"
#include "game/economy/upgrades/SPlayerSpeedUpgrade.h"
#include "game/economy/upgrades/SPlayerStackUpgrade.h"
#include "game/economy/upgrades/STruckUpgrade.h"
#include "game/economy/upgrades/UpgradeZone.h"
#include "game/economy/zones/LevelZone.h"
#include "game/economy/zones/UnlockZone.h"
#include "game/framework/records/SMoneySettings.h"
#include "game/machines/package/PackageMachine.h"

namespace {

// Writes the shortest text that reads back as the same float, so 0.5 gives "0.5" and 2 gives "2".
// to_chars writes no terminator, so the string is built from the range between the buffer's start
// and the returned end; 32 characters hold any float in this form.
std::string Number(float value) {
    char text[32];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

// A zone that is neither an upgrade zone nor a level zone is named an unlock zone.
const char* KindOf(const Zone& zone) {
    if (dynamic_cast<const UpgradeZone*>(&zone)) return "upgrade zone";
    if (dynamic_cast<const LevelZone*>(&zone)) return "level zone";
    return "unlock zone";
}

// The unlock zones that must be paid before `node` comes into play: every zone whose
// enabledZone holds the node, and the zones that hold those zones in turn.
std::vector<const UnlockZone*> GatesOf(const SceneNode& node, const std::vector<const UnlockZone*>& zones) {
    std::vector<const UnlockZone*> gates;
    // Keeps a zone from being listed twice, and ends the search when zones hold each other in a
    // circle.
    std::set<const UnlockZone*> seen;
    std::vector<const SceneNode*> pending{&node};
    while (!pending.empty()) {
        const SceneNode* current = pending.back();
        pending.pop_back();
        // The walk begins at the node itself, so a zone whose enabledZone is exactly that node
        // counts as a gate too.
        for (const SceneNode* up = current; up; up = up->Parent())
            for (const UnlockZone* zone : zones)
                if (zone->enabledZone.Get() == up && seen.insert(zone).second) {
                    gates.push_back(zone);
                    // The gate's own node is searched next. If the machine lies under what zone A
                    // opens, and A lies under what zone B opens, the machine's walk finds A and
                    // A's walk finds B, so both are returned.
                    pending.push_back(&zone->Node());
                }
    }
    return gates;
}

std::string Quoted(const Zone& zone) {
    return "\"" + zone.Node().Name() + "\"";
}

// Joins the names as in a sentence: one gives "A", two give "A" and "B", three give "A", "B" and
// "C", and an empty list gives an empty string.
std::string ZoneList(const std::vector<const UnlockZone*>& zones) {
    std::string out;
    for (std::size_t i = 0; i < zones.size(); ++i)
        out += (i == 0 ? "" : i + 1 == zones.size() ? " and " : ", ") + Quoted(*zones[i]);
    return out;
}

// "the cheapest way to either needs 30 (opening "MachineUnlock")"
std::string WayOutText(const LevelEconomy::DeadEnd& d) {
    if (!d.wayOut) return "there is no way to either";
    // Built in two optional parts: the zones to open, then the zone whose payment wins the level.
    // With only the second, the text starts at "paying off"; with neither, the brackets are left
    // out.
    std::string how = d.wayOutZones.empty() ? "" : "opening " + ZoneList(d.wayOutZones);
    if (d.wayOutFinish) how += (how.empty() ? "paying off " : ", then paying off ") + Quoted(*d.wayOutFinish);
    return "the cheapest way to either needs " + std::to_string(d.wayOutCost) +
           (how.empty() ? "" : " (" + how + ")");
}

// What the finding says: the money the level starts with, how the player spends it into the
// dead end, and what it would take to get out.
std::string DeadEndText(const LevelEconomy::DeadEnd& d) {
    // A fragment that both messages set behind "the": with 40 in 4 notes it reads "40 its 4 placed
    // notes are worth".
    const std::string worth = std::to_string(d.startMoney) + " its " + std::to_string(d.notes) +
                              " placed note" + (d.notes == 1 ? "" : "s") + " are worth";
    // Nothing opened and nothing paid means the start itself is the dead end, so there is no
    // spending to describe.
    if (d.opened.empty() && d.paid.empty())
        return "no income can ever open and the level cannot be won: the " + worth + " fall short, and " +
               WayOutText(d) + "; place more notes or lower the prices on that way";
    std::string spend;
    if (!d.opened.empty()) spend = "opening " + ZoneList(d.opened);
    // The joining word depends on what came before: with "A" opened, then 20 and 10 paid, the text
    // is: opening "A", then paying 20 into "B" and paying 10 into "C".
    for (std::size_t i = 0; i < d.paid.size(); ++i)
        spend += std::string(i == 0 ? (spend.empty() ? "" : ", then ") : " and ") + "paying " +
                 std::to_string(d.paid[i].second) + " into " + Quoted(*d.paid[i].first);
    return "the player can spend what the level starts with so that no income ever opens: " + spend +
           " leaves " + std::to_string(d.left) + " of the " + worth +
           ", and neither income nor a win is in reach: " + WayOutText(d) +
           "; keep the zone out of reach until income is open, or price it beyond the start money behind a gated zone";
}

}  // namespace

void CollectZoneSaveKeysAndPrices(CheckContext& check) {
    // Visits zones through their base class, so one pass covers upgrade, level and unlock zones,
    // and the casts below separate them.
    check.ForEachPlaced<Zone>([&](const Zone& zone, const Placement& at) {
        const std::string& saveId = zone.saveId;
        if (saveId.empty()) {
            check.Report(at, std::string("saveId is empty; the ") + KindOf(zone) +
                                 " keeps its remaining price under it");
            return;
        }
        check.AddSaveKey(saveId, at);
        if (dynamic_cast<const UpgradeZone*>(&zone)) {
            // An upgrade zone saves a second value, so it claims a second key made of its saveId
            // and the shared suffix. Both keys have to be listed for a clash with another object
            // to show.
            check.AddSaveKey(saveId + std::string(UpgradeZone::UpgradeCountString), at);
            return;  // its prices are its upgrades'
        }
        check.AddPrice(zone.UnlockMoney(), "unlockMoney", at);
    });
    // Upgrade prices are read from the upgrade records, not through the zones that sell them.
    check.ForEachRecord<SUpgradeObject>([&](const SUpgradeObject& upgrade, const Placement& at) {
        check.AddPrice(upgrade.unlockMoney, "unlockMoney", at);
    });
}

void CollectPlacedNoteSaveKeys(CheckContext& check) {
    check.ForEachPlaced<CollectMoney>([&](const CollectMoney& placed, const Placement& at) {
        // This finding does not end the visit: the saveId is still judged and its key still
        // collected.
        if (!placed.Node().GetComponent<Money>())
            check.Report(
                at, "a CollectMoney without a Money on its node; it remembers a placed note being taken");
        if (placed.saveId.empty()) {
            check.Report(at, "saveId is empty; a placed note remembers under it that it was taken");
            return;
        }
        check.AddSaveKey(placed.saveId, at);
    });
}

void CheckPricesArePositive(CheckContext& check) {
    // CollectZoneSaveKeysAndPrices adds to this list and must have run before. Zero is refused
    // along with negative amounts, as it leaves nothing to pay.
    for (const CheckContext::Price& price : check.Prices())
        if (price.amount <= 0)
            check.Report(price.owner,
                         price.field + " is " + std::to_string(price.amount) +
                             "; a price must be at least one note, or it is paid without anyone paying it");
}

void CheckUpgradeZones(CheckContext& check) {
    check.ForEachPlaced<UpgradeZone>([&](const UpgradeZone& zone, const Placement& at) {
        const std::size_t upgrades = zone.upgradeObjects.size();
        if (upgrades == 0)
            check.Report(at, "upgradeObjects is empty; an upgrade zone sells at least one upgrade");
        // The two lists are matched by position, so their lengths must agree: three upgrades with
        // two icons are reported here.
        if (zone.upgradeIconObjects.size() != upgrades)
            check.Report(at, "upgradeIconObjects lists " + std::to_string(zone.upgradeIconObjects.size()) +
                                 " icon(s) for " + std::to_string(upgrades) +
                                 " upgrade(s); each upgrade shows its own icon");
        // Runs over the icon list's own length, which may differ from the number of upgrades.
        for (std::size_t i = 0; i < zone.upgradeIconObjects.size(); ++i)
            if (!zone.upgradeIconObjects[i])
                check.Report(at, "upgradeIconObjects entry " + std::to_string(i) + " is null");
        for (std::size_t i = 0; i < upgrades; ++i) {
            const SUpgradeObject* upgrade = zone.upgradeObjects[i].Get();
            if (!upgrade) {
                check.Report(at, "upgradeObjects entry " + std::to_string(i) + " is null");
                // A null entry has neither a type to compare nor a name to print, so the type test
                // is skipped for it.
                continue;
            }
            const bool forMachine = dynamic_cast<const SPackageMachineUpgrade*>(upgrade) != nullptr;
            // The flag speaks for the whole zone, so an entry is wrong in either direction: a
            // machine upgrade with the flag off, or another upgrade with it on. A zone that mixes
            // both kinds gets a finding whichever way the flag is set.
            if (forMachine != zone.isPackageMachineUpgrade)
                check.Report(
                    at,
                    "upgradeObjects entry " + std::to_string(i) + " \"" + upgrade->Name() + "\" " +
                        (forMachine ? "is a package machine upgrade, but isPackageMachineUpgrade is off"
                                    : "is no package machine upgrade, but isPackageMachineUpgrade is on") +
                        "; it would be sold and do nothing");
        }
        if (zone.isPackageMachineUpgrade && !zone.packageMachine)
            check.Report(at, "packageMachine is null; the zone's machine upgrades are applied to it");
    });
}

void CheckUpgradeDivisors(CheckContext& check) {
    check.ForEachRecord<SPackageMachineUpgrade>(
        [&](const SPackageMachineUpgrade& upgrade, const Placement& at) {
            // Written as "not greater than 0" so that a NaN is reported too; a test for "0 or
            // less" would let it pass.
            if (!(upgrade.moveSpeedIncrease > 0))
                check.Report(at, "moveSpeedIncrease is " + Number(upgrade.moveSpeedIncrease) +
                                     "; it divides the machine's move duration, so it must be positive");
        });
}

void CheckUpgradeIncrements(CheckContext& check) {
    // Shared by the increments that are added to a value. Whole-number fields are cast to float to
    // fit it, and Number prints them without a decimal point. An increase of 0 passes, since it
    // lowers nothing.
    auto judge = [&](const SUpgradeObject& upgrade, const Placement& at, const char* field, float increase,
                     const char* raises) {
        if (increase < 0)
            check.Report(at, check.Where(upgrade, field),
                         std::string(field) + " is " + Number(increase) +
                             "; the upgrade is bought to raise " + raises + ", and this one lowers it");
    };
    check.ForEachRecord<SPlayerSpeedUpgrade>([&](const SPlayerSpeedUpgrade& u, const Placement& at) {
        judge(u, at, "playerSpeedIncrease", u.playerSpeedIncrease, "the player's speed");
    });
    check.ForEachRecord<SPlayerStackUpgrade>([&](const SPlayerStackUpgrade& u, const Placement& at) {
        judge(u, at, "playerStackIncrease", static_cast<float>(u.playerStackIncrease),
              "the player's stack limit");
    });
    check.ForEachRecord<SAISpeedUpgrade>([&](const SAISpeedUpgrade& u, const Placement& at) {
        judge(u, at, "aiSpeedIncrease", u.aiSpeedIncrease, "the drones' speed");
    });
    check.ForEachRecord<SAIStackUpgrade>([&](const SAIStackUpgrade& u, const Placement& at) {
        judge(u, at, "aiStackIncrease", static_cast<float>(u.aiStackIncrease), "the drones' stack limit");
    });
    check.ForEachRecord<STruckUpgrade>([&](const STruckUpgrade& u, const Placement& at) {
        judge(u, at, "itemCountIncrease", static_cast<float>(u.itemCountIncrease), "the item trucks' load");
    });
    check.ForEachRecord<SPackageMachineUpgrade>([&](const SPackageMachineUpgrade& u, const Placement& at) {
        // Only the roll speed goes through judge. The move speed divides a duration, so its
        // neutral value is 1, not 0: dividing by 0.5 doubles the duration, dividing by 2 halves
        // it.
        judge(u, at, "rollSpeedIncrease", u.rollSpeedIncrease, "the machine's roll speed");
        // A divisor of the move duration: 0 or below is the divisor rule's; below 1 it slows.
        if (u.moveSpeedIncrease > 0 && u.moveSpeedIncrease < 1)
            check.Report(
                at, check.Where(u, "moveSpeedIncrease"),
                "moveSpeedIncrease is " + Number(u.moveSpeedIncrease) +
                    "; it divides the machine's move duration, so below 1 the upgrade slows the machine down");
    });
}

void CheckPackageMachineGate(CheckContext& check) {
    // Per level file: its unlock zones, its package machines and its level zones.
    struct Level {
        std::vector<const UnlockZone*> unlockZones;
        std::vector<std::pair<const PackageMachine*, Placement>> machines;
        std::vector<std::pair<const LevelZone*, Placement>> levelZones;
    };
    // Filled completely before anything is judged, because a gate may be visited after the machine
    // or level zone it holds.
    std::map<std::string, Level> levels;
    check.ForEachPlaced<UnlockZone>(
        [&](const UnlockZone& zone, const Placement& at) { levels[at.file].unlockZones.push_back(&zone); });
    check.ForEachPlaced<PackageMachine>([&](const PackageMachine& machine, const Placement& at) {
        levels[at.file].machines.emplace_back(&machine, at);
    });
    check.ForEachPlaced<LevelZone>([&](const LevelZone& zone, const Placement& at) {
        levels[at.file].levelZones.emplace_back(&zone, at);
    });

    // Reports one finding for each gate whose price is strictly above the limit; a gate priced
    // exactly at the limit still takes money without the machine. The finding lands on the gated
    // object, and its text names the gate.
    auto reportGated = [&](const SceneNode& node, const Level& level, const Placement& at,
                           const std::string& why) {
        for (const UnlockZone* gate : GatesOf(node, level.unlockZones))
            if (gate->UnlockMoney() > UnlockZone::GatedPriceAbove)
                check.Report(at, "behind the unlock zone \"" + gate->Node().Name() + "\" priced " +
                                     std::to_string(gate->UnlockMoney()) + "; unlock zones priced over " +
                                     std::to_string(UnlockZone::GatedPriceAbove) +
                                     " take money only once the package machine is unlocked, " + why);
    };
    for (const auto& [file, level] : levels) {
        // The circle to catch: the gate waits for the machine, and the machine waits for the gate.
        for (const auto& [machine, at] : level.machines)
            reportGated(machine->Node(), level, at, "so the machine never comes and the level cannot be won");
        // With a machine in the level, a dear gate before the level zone is allowed, since it
        // takes money once the machine is unlocked. Without one such a gate stays shut, so the
        // level zones are judged.
        if (!level.machines.empty()) continue;
        for (const auto& [zone, at] : level.levelZones)
            reportGated(zone->Node(), level, at,
                        "and this level has no package machine, so it cannot be won");
    }
}

void CheckLevelsCannotDeadEnd(CheckContext& check) {
    int noteValue = 0, records = 0;
    check.ForEachRecord<SMoneySettings>([&](const SMoneySettings& money, const Placement&) {
        noteValue = money.MoneyValue();
        ++records;
    });
    // The note value is clear only when exactly one record sets it. LevelEconomy divides prices by
    // it, so a value of 0 must not get past this line.
    if (records != 1 || noteValue < 1) return;  // the money rules report that
    for (const auto& blueprint : check.Store().Templates()) {
        if (!blueprint->Name().starts_with("levels/")) continue;
        const SceneNode& level = blueprint->Root();
        const LevelZone* win = nullptr;
        check.ForEachPlaced<LevelZone>([&](const LevelZone& zone, const Placement&) {
            // Walks up from the zone to see whether it lies in this template. Once win is set, the
            // loop condition stops later walks; finding one zone is enough, since LevelEconomy
            // gathers the level zones itself.
            for (const SceneNode* up = &zone.Node(); up && !win; up = up->Parent())
                if (up == &level) win = &zone;
        });
        if (!win) continue;  // a level that cannot be won at all is not this rule's to judge
        const LevelEconomy::Judgement judgement = LevelEconomy(level, noteValue).Judge();
        const Placement atLevel{check.FileOf(blueprint->Name()), level.Name()};
        if (judgement.verdict == LevelEconomy::Verdict::TooLarge) {
            // An unfinished search is reported, so that silence is not taken for a level without
            // dead ends.
            check.Report(atLevel, "its economy was not searched for dead ends: " + judgement.tooLarge);
            continue;
        }
        if (judgement.verdict != LevelEconomy::Verdict::DeadEnd) continue;
        const LevelEconomy::DeadEnd& d = judgement.deadEnd;
        // Reported at the first zone the money is lost in, on its price: that is what to move or
        // reprice. Money lost in upgrades or the level zone comes first in the list.
        const Zone* trap = d.paid.empty() ? nullptr : d.paid.front().first;
        // Casting a null trap gives null, so this line needs no test of its own; the field name is
        // used below only when there is a trap. For an upgrade zone it is the list of upgrades,
        // which carry the prices.
        const char* price = dynamic_cast<const UpgradeZone*>(trap) ? "upgradeObjects" : "unlockMoney";
        // With no zone to blame, the finding goes to the level's root and names no field.
        check.Report(trap ? check.PlacementOf(*trap) : atLevel, trap ? check.Where(*trap, price) : "",
                     DeadEndText(d));
    }
}
