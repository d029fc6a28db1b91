/*
 * Searches a level for a way to spend its placed notes after which neither income nor a win can be
 * paid for. The constructor turns the node tree into requirements over sets of opened unlock
 * zones, one bit per zone. Judge then visits the sets that can be opened before income, fewest
 * zones first, and at each one tries the worst spending with FindStuckSplit, which asks Stuck and,
 * through it, WayOut. A dead end is trimmed by Minimize and described by Witness. Amounts are
 * whole notes until Witness turns them back into money, and one work counter limits the search.
 */
#include "app/check/rules/LevelEconomy.h"

#include <algorithm>
#include <deque>
#include <limits>

#include "game/areas/collect/BoxCollectArea.h"
#include "game/areas/collect/ItemCollectArea.h"
#include "game/areas/drop/BoxDropArea.h"
#include "game/areas/drop/ItemDropArea.h"
#include "game/economy/money/CollectMoney.h"
#include "game/economy/upgrades/UpgradeZone.h"
#include "game/economy/zones/LevelZone.h"
#include "game/economy/zones/UnlockZone.h"
#include "game/machines/package/PackageMachine.h"
#include "game/machines/trucks/BoxTruck.h"
#include "game/machines/trucks/ItemTruck.h"

namespace {
// A level whose search would take longer than this many steps is left unjudged: the check
// must stay quick enough to run on every edit.
constexpr std::uint64_t kMaxWork = 50'000'000;
// Marks a set that has no known way to it. It must be tested before use in a sum, which would
// overflow.
constexpr int kNone = std::numeric_limits<int>::max();

// Visits a node's components before its children, depth first. The dynamic_cast lets components of
// classes derived from T through as well.
template <class T, class Visit>
void ForEach(const SceneNode& node, Visit visit) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i)
        if (const auto* t = dynamic_cast<const T*>(&node.ComponentAt(i))) visit(*t);
    for (std::size_t i = 0; i < node.ChildCount(); ++i) ForEach<T>(node.Child(i), visit);
}

// Whole notes a price takes (prices off the notes are another rule's finding).
int InNotes(int money, int noteValue) {
    // Rounds up, because a part of a note cannot be paid: with notes of 10, a price of 25 gives
    // (25 + 9) / 10 = 3 notes.
    return money <= 0 ? 0 : (money + noteValue - 1) / noteValue;
}
}  // namespace

LevelEconomy::LevelEconomy(const SceneNode& level, int noteValue) : _noteValue(noteValue) {
    // Unlock zones first: every other requirement is said in terms of them.
    ForEach<UnlockZone>(level, [&](const UnlockZone& zone) {
        // The requirement stays empty for now. RequirementOf looks through the whole of _unlocks
        // and uses the position there as the bit number, so the list must be complete first and
        // keep its order afterwards.
        _unlocks.push_back({&zone, InNotes(zone.UnlockMoney(), noteValue), {}});
    });
    // Too many zones for the search; the rest stays empty, and Judge tests the same limit before
    // it reads anything.
    if (_unlocks.size() > MaxUnlockZones) return;
    for (Priced& unlock : _unlocks) unlock.at = RequirementOf(&unlock.zone->Node(), unlock.zone->IsEnabled());
    ForEach<LevelZone>(level, [&](const LevelZone& zone) {
        _levelZones.push_back(
            {&zone, InNotes(zone.UnlockMoney(), noteValue), RequirementOf(&zone.Node(), zone.IsEnabled())});
    });
    ForEach<UpgradeZone>(level, [&](const UpgradeZone& zone) {
        int total = 0;
        for (const auto& upgrade : zone.upgradeObjects)
            if (upgrade) total += InNotes(upgrade->unlockMoney, noteValue);
        // The price is that of the whole list, with each upgrade rounded up by itself: two
        // upgrades of 15 with notes of 10 come to 2 + 2 = 4 notes, not 3.
        _upgradeZones.push_back({&zone, total, RequirementOf(&zone.Node(), zone.IsEnabled())});
    });
    ForEach<CollectMoney>(level, [&](const CollectMoney& note) {
        _notes.push_back(RequirementOf(&note.Node(), note.IsEnabled()));
    });
    // An empty reference becomes a part that cannot be active, so a station that lacks its truck
    // or machine does not count towards income.
    auto of = [&](const Component* c) { return c ? RequirementOf(&c->Node(), c->IsEnabled()) : Never(); };
    ForEach<PackageMachine>(level, [&](const PackageMachine& machine) { _machines.push_back(of(&machine)); });
    ForEach<ItemCollectArea>(level, [&](const ItemCollectArea& area) {
        _itemSources.push_back({{of(&area), of(area.itemTruck.Get())}});
    });
    ForEach<ItemDropArea>(level, [&](const ItemDropArea& area) {
        const PackageMachine* machine = area.packageMachine.Get();
        _packers.push_back({{of(&area), of(machine), of(machine ? machine->boxCollectArea.Get() : nullptr)}});
    });
    ForEach<BoxDropArea>(level, [&](const BoxDropArea& area) {
        _bays.push_back({{of(&area), of(area.boxTruck.Get())}});
    });
}

LevelEconomy::Requirement LevelEconomy::Never() {
    Requirement never;
    never.never = true;
    return never;
}

// Walks from the node to the root and collects what must be open for it to be active. Each
// inactive node on the way adds one entry to anyOf, and each entry needs at least one of its
// zones. With one parent opened by zone 0 and the next by zone 1 or 2, anyOf is {001, 110}: the
// open set 011 meets both, 001 does not.
LevelEconomy::Requirement LevelEconomy::RequirementOf(const SceneNode* node, bool enabled) const {
    Requirement requirement;
    requirement.never = !enabled;
    for (const SceneNode* up = node; up; up = up->Parent()) {
        Mask opens = 0;
        for (std::size_t i = 0; i < _unlocks.size(); ++i) {
            // An object on or under an unlock zone's own node goes away when that zone opens. This
            // is noted before the active test below, since it holds for active nodes too.
            if (&_unlocks[i].zone->Node() == up) requirement.closedBy |= Mask{1} << i;
            if (UnlockZoneAt(i)->enabledZone.Get() == up) opens |= Mask{1} << i;
        }
        if (up->ActiveSelf()) continue;
        // An inactive node that no unlock zone enables stays inactive, and so does what lies under
        // it.
        if (!opens) requirement.never = true;
        requirement.anyOf.push_back(opens);
    }
    return requirement;
}

// Asks whether the object has come into play at some point, even if a later opening took it away
// again. With no entries in anyOf, it is in play from the start.
bool LevelEconomy::Reached(const Requirement& requirement, Mask open) const {
    if (requirement.never) return false;
    return std::all_of(requirement.anyOf.begin(), requirement.anyOf.end(),
                       [&](Mask any) { return (any & open) != 0; });
}

// Adds to Reached that no opened zone has taken the object away, which matters for things that
// must still be working.
bool LevelEconomy::Active(const Requirement& requirement, Mask open) const {
    return Reached(requirement, open) && (requirement.closedBy & open) == 0;
}

bool LevelEconomy::AllActive(const Station& station, Mask open) const {
    return std::all_of(station.parts.begin(), station.parts.end(),
                       [&](const Requirement& part) { return Active(part, open); });
}

bool LevelEconomy::MachineRuns(Mask open) const {
    return std::any_of(_machines.begin(), _machines.end(),
                       [&](const Requirement& m) { return Active(m, open); });
}

bool LevelEconomy::HasIncome(Mask open) const {
    auto any = [&](const std::vector<Station>& stations) {
        return std::any_of(stations.begin(), stations.end(),
                           [&](const Station& s) { return AllActive(s, open); });
    };
    // Income needs a complete chain: an item source, a packer and a bay, each with its own parts
    // active. They are tested separately and need not refer to each other.
    return any(_itemSources) && any(_packers) && any(_bays);
}

const UnlockZone* LevelEconomy::UnlockZoneAt(std::size_t unlock) const {
    // The cast holds because the constructor puts only UnlockZones into _unlocks.
    return static_cast<const UnlockZone*>(_unlocks[unlock].zone);
}

bool LevelEconomy::Takes(std::size_t unlock, Mask open, int remaining) const {
    // Without a running machine, a zone takes money only while what remains is at or below the
    // limit. So money already paid in can bring a zone's remaining price down to where it takes
    // more.
    return (open >> unlock & 1) == 0 && Active(_unlocks[unlock].at, open) &&
           (MachineRuns(open) || remaining * _noteValue <= UnlockZone::GatedPriceAbove);
}

// Uses Reached and not Active: a note that lies where a zone later closes could be picked up
// before that.
int LevelEconomy::Notes(Mask open) const {
    return static_cast<int>(std::count_if(_notes.begin(), _notes.end(),
                                          [&](const Requirement& note) { return Reached(note, open); }));
}

LevelEconomy::Outcome LevelEconomy::WayOut(Mask open, const std::vector<int>& unlockLeft,
                                           const std::vector<int>& levelLeft, std::uint64_t& work) const {
    // need[T]: the least money at `open` that pays its way to having opened T, in the best order.
    const std::size_t count = _unlocks.size();
    const Mask all = (Mask{1} << count) - 1;
    std::vector<int> need(std::size_t{1} << count, kNone);
    // The way starts at the present set and costs nothing so far; sets reached from here get their
    // value through the loop.
    need[open] = 0;
    const int startNotes = Notes(open);
    Outcome best;
    // The strict comparison keeps the first of several ways that cost the same.
    auto consider = [&](int cost, Mask opens, const Zone* finish) {
        if (!best.found || cost < best.cost) best = {true, cost, opens, finish};
    };
    // The loop steps through the subsets of these bits in rising order, as subtracting rest
    // carries across the gaps: for rest 101 it visits 000, 001, 100 and 101.
    const Mask rest = all & ~open;
    // Supersets of `open` in increasing order: every T less one zone comes before T.
    for (Mask sub = 0;; sub = (sub - rest) & rest) {
        const Mask t = open | sub;
        work += count + 1;
        if (need[t] != kNone) {
            int spent = 0;
            for (std::size_t i = 0; i < count; ++i)
                if (sub >> i & 1) spent += unlockLeft[i];
            // Notes that came into play on the way help to pay for it, so only those beyond
            // startNotes count.
            const int gained = Notes(t) - startNotes;
            if (HasIncome(t)) {
                consider(need[t], sub, nullptr);
            } else {
                // The money needed at the start is the larger of what the way here took and what
                // this payment takes. With 4 spent, 3 gained and 5 left to pay it is 4 + 5 - 3 =
                // 6, or need[t] if that is more.
                for (std::size_t l = 0; l < _levelZones.size(); ++l)
                    if (Active(_levelZones[l].at, t))
                        consider(std::max(need[t], spent + levelLeft[l] - gained), sub, _levelZones[l].zone);
                for (std::size_t z = 0; z < count; ++z) {
                    if (!Takes(z, t, unlockLeft[z])) continue;
                    // The same set can be reached in several orders; the least need among them is
                    // kept. It is final when the loop gets there, because smaller sets come first.
                    int& next = need[t | Mask{1} << z];
                    next = std::min(next, std::max(need[t], spent + unlockLeft[z] - gained));
                }
            }
        }
        // Has to stop before the step, which would turn the last subset back into 0 and start
        // again.
        if (sub == rest) break;
    }
    return best;
}

LevelEconomy::Spending LevelEconomy::SpendingAt(Mask open, int money) const {
    Spending spending;
    spending.open = open;
    spending.money = money;
    // Upgrade zones count as taking money only while a machine runs.
    if (MachineRuns(open))
        for (const Priced& upgrade : _upgradeZones)
            if (Active(upgrade.at, open) && upgrade.price > 0) spending.upgrades.push_back(&upgrade);
    // A zone keeps money short of its price: one note less than the price at the most.
    for (std::size_t l = 0; l < _levelZones.size(); ++l)
        if (Active(_levelZones[l].at, open) && _levelZones[l].price > 1)
            spending.sinks.push_back({true, l, _levelZones[l].price - 1});
    // Room is price less one, as the last note would open the zone and lead to another set: a
    // price of 5 can swallow 4 notes, and a price of 1 none.
    for (std::size_t z = 0; z < _unlocks.size(); ++z)
        if (Takes(z, open, _unlocks[z].price) && _unlocks[z].price > 1)
            spending.sinks.push_back({false, z, _unlocks[z].price - 1});
    // Stays parallel to sinks: amounts[s] is the money in sinks[s].
    spending.amounts.assign(spending.sinks.size(), 0);
    return spending;
}

int LevelEconomy::Spending::Left() const {
    int left = money - intoUpgrades;
    for (int amount : amounts) left -= amount;
    return left;
}

bool LevelEconomy::Stuck(const Spending& spending, Outcome& way, std::uint64_t& work) const {
    std::vector<int> unlockLeft(_unlocks.size()), levelLeft(_levelZones.size());
    for (std::size_t i = 0; i < _unlocks.size(); ++i) unlockLeft[i] = _unlocks[i].price;
    for (std::size_t l = 0; l < _levelZones.size(); ++l) levelLeft[l] = _levelZones[l].price;
    // Money already in a zone lowers what is left to pay there, so the way out is priced with it
    // taken into account.
    for (std::size_t s = 0; s < spending.sinks.size(); ++s)
        (spending.sinks[s].level ? levelLeft : unlockLeft)[spending.sinks[s].index] -= spending.amounts[s];
    way = WayOut(spending.open, unlockLeft, levelLeft, work);
    // Stuck when no way exists or the cheapest one costs more than the money in hand. The way is
    // handed back in either case.
    return !way.found || way.cost > spending.Left();
}

// Shares out exactly `amount` over the sinks from `sink` on and stops at the first split that is
// stuck, leaving it in spending.amounts. The caller must not pass more than those sinks have room
// for.
bool LevelEconomy::FindStuckSplit(Spending& spending, std::size_t sink, int amount,
                                  std::uint64_t& work) const {
    // Gives up with false once the work limit is passed; Judge looks at the counter before it
    // trusts the answer.
    if (work > kMaxWork) return false;
    Outcome way;
    if (sink == spending.sinks.size()) return Stuck(spending, way, work);
    int roomAfter = 0;
    for (std::size_t s = sink + 1; s < spending.sinks.size(); ++s) roomAfter += spending.sinks[s].room;
    // What the later sinks cannot hold must go in here: for 10 notes with rooms 6 and 7, the first
    // takes from 6 down to 3.
    const int least = std::max(0, amount - roomAfter);
    for (int a = std::min(amount, spending.sinks[sink].room); a >= least; --a) {
        spending.amounts[sink] = a;
        if (FindStuckSplit(spending, sink + 1, amount - a, work)) return true;
    }
    spending.amounts[sink] = 0;
    return false;
}

void LevelEconomy::Minimize(Spending& spending, std::uint64_t& work) const {
    // What is left in the unlock zones first, then in the level zones, then in upgrades: the
    // money that stays lost is what was put where it never helps.
    Outcome way;
    // Takes notes back one by one while the player stays stuck, and restores the last one when its
    // return would free them. The spending must be stuck on entry.
    auto lower = [&](int& amount) {
        while (amount > 0) {
            --amount;
            if (!Stuck(spending, way, work)) {
                ++amount;
                return;
            }
        }
    };
    for (bool level : {false, true})
        for (std::size_t s = 0; s < spending.sinks.size(); ++s)
            if (spending.sinks[s].level == level) lower(spending.amounts[s]);
    lower(spending.intoUpgrades);
}

LevelEconomy::DeadEnd LevelEconomy::Witness(const Spending& spending, const std::vector<int>& cameFrom,
                                            const std::vector<int>& lastZone, std::uint64_t& work) const {
    DeadEnd d;
    // Follows the recorded steps back to the empty set, putting each zone in front, so the list
    // ends up in the order of opening.
    for (Mask at = spending.open; at != 0; at = static_cast<Mask>(cameFrom[at]))
        d.opened.insert(d.opened.begin(), UnlockZoneAt(static_cast<std::size_t>(lastZone[at])));
    int intoUpgrades = spending.intoUpgrades;
    // Fills the upgrade zones in turn: 7 notes over prices of 5 and 4 become 5 and 2.
    for (const Priced* upgrade : spending.upgrades) {
        const int paid = std::min(intoUpgrades, upgrade->price);
        if (paid > 0) d.paid.push_back({upgrade->zone, paid * _noteValue});
        intoUpgrades -= paid;
    }
    for (std::size_t s = 0; s < spending.sinks.size(); ++s)
        if (spending.amounts[s] > 0) {
            const Sink& sink = spending.sinks[s];
            d.paid.push_back(
                {(sink.level ? _levelZones : _unlocks)[sink.index].zone, spending.amounts[s] * _noteValue});
        }
    // Counts the notes in play before anything is opened; those found later are not part of the
    // start money.
    d.notes = Notes(0);
    d.startMoney = d.notes * _noteValue;
    d.left = spending.Left() * _noteValue;
    Outcome way;
    // Run again for the final amounts, because the last answer inside Minimize may belong to a
    // trial that was undone.
    Stuck(spending, way, work);
    d.wayOut = way.found;
    d.wayOutCost = way.cost * _noteValue;
    for (std::size_t i = 0; i < _unlocks.size(); ++i)
        if (way.opens >> i & 1) d.wayOutZones.push_back(UnlockZoneAt(i));
    d.wayOutFinish = way.finish;
    return d;
}

LevelEconomy::Judgement LevelEconomy::Judge() const {
    Judgement judgement;
    if (_unlocks.size() > MaxUnlockZones) {
        judgement.verdict = Verdict::TooLarge;
        judgement.tooLarge = std::to_string(_unlocks.size()) + " unlock zones, more than the " +
                             std::to_string(MaxUnlockZones) + " the search for dead ends takes";
        return judgement;
    }
    // A level with income from the start is not searched.
    if (HasIncome(0)) return judgement;

    const std::size_t count = _unlocks.size();
    std::uint64_t work = 0;
    // The sets of unlock zones the player can open before income, fewest first, with the set
    // and the zone each was reached from.
    std::vector<int> cameFrom(std::size_t{1} << count, -1), lastZone(std::size_t{1} << count, -1);
    std::deque<Mask> pending{0};
    // Marks the empty set as visited, as -1 means not reached; it also has no zone in lastZone.
    cameFrom[0] = 0;
    while (!pending.empty()) {
        const Mask open = pending.front();
        pending.pop_front();
        // With income open, money can be earned again, so neither this set nor those beyond it
        // need a look.
        if (HasIncome(open)) continue;
        int money = Notes(open);
        // Money depends on which zones are open and not on their order, so one visit per set is
        // enough.
        for (std::size_t i = 0; i < count; ++i)
            if (open >> i & 1) money -= _unlocks[i].price;
        Spending spending = SpendingAt(open, money);

        // At the start, spent well: the money may fall short whatever the player does.
        Outcome way;
        bool stuck = open == 0 && Stuck(spending, way, work);
        // Else every way of leaving in zones short of their price as much as they take, upgrades
        // first (money there never helps); leaving more never helps the player.
        if (!stuck) {
            int upgrades = 0;
            for (const Priced* upgrade : spending.upgrades) upgrades += upgrade->price;
            // Spends as much as possible on upgrades, then offers the rest to the sinks, capped by
            // their room as FindStuckSplit requires.
            spending.intoUpgrades = std::min(money, upgrades);
            int room = 0;
            for (const Sink& sink : spending.sinks) room += sink.room;
            stuck = FindStuckSplit(spending, 0, std::min(money - spending.intoUpgrades, room), work);
            if (stuck) Minimize(spending, work);
        }
        // Tested before `stuck`, so a search that ran past the limit is reported as too large
        // whatever it found.
        if (work > kMaxWork) {
            judgement.verdict = Verdict::TooLarge;
            judgement.tooLarge = "a search for dead ends longer than the check allows";
            return judgement;
        }
        if (stuck) {
            judgement.verdict = Verdict::DeadEnd;
            judgement.deadEnd = Witness(spending, cameFrom, lastZone, work);
            return judgement;
        }

        for (std::size_t z = 0; z < count; ++z) {
            const Mask next = open | Mask{1} << z;
            // Also skips zones already open, since for them next is the present set and has been
            // visited. The price must be payable with what is in hand at this point.
            if (cameFrom[next] != -1 || !Takes(z, open, _unlocks[z].price) || _unlocks[z].price > money)
                continue;
            cameFrom[next] = static_cast<int>(open);
            lastZone[next] = static_cast<int>(z);
            // Added at the back, so smaller sets are taken first and a dead end is shown with the
            // fewest opened zones.
            pending.push_back(next);
        }
    }
    return judgement;
}
