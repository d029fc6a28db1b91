#pragma once
// The economy of one level before it has income, searched for a dead end: a way for the
// player to spend what the level starts with so that no income can ever open and the level
// cannot be won.
//
// What the search knows of the level, in notes: the placed notes (its start money; the wallet
// starts every level empty), the prices of its zones, which part of the level each unlock zone
// opens (and so which notes, zones and income sources become reachable), and the gate that
// keeps unlock zones priced over GatedPriceAbove and every upgrade zone shut until a package
// machine runs. Income is open once an item collect area with its truck, an item drop area
// whose machine and the machine's box collect area, and a box drop area with its truck are all
// in the level.
//
// The player may open zones in any order the money allows, and may put any part of the money
// into any zone that takes it and walk away: money paid into the level zone short of its
// price, into an upgrade or into a zone that is never finished is gone. The search tries every
// set of zones the player can open before income, and every way of leaving the rest of the
// money in zones short of their price (an upgrade first: it never helps), and asks whether
// income or a win can still be reached from there.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/SceneNode.h"

class LevelZone;
class UnlockZone;
class UpgradeZone;
class Zone;

class LevelEconomy {
public:
    // More unlock zones than this (each doubles the search) are not searched.
    static constexpr std::size_t MaxUnlockZones = 16;

    struct DeadEnd {
        std::vector<const UnlockZone*> opened;          // in the order the player opens them
        std::vector<std::pair<const Zone*, int>> paid;  // money left in zones short of their price
        int notes = 0;                                  // the placed notes
        int startMoney = 0;                             // what they are worth
        int left = 0;                                   // money left after that
        bool wayOut = false;                            // whether income or a win can still be bought
        int wayOutCost = 0;                             // the cheapest such way, in money
        std::vector<const UnlockZone*> wayOutZones;     // the zones it opens
        const Zone* wayOutFinish = nullptr;             // the level zone it pays off, for a win
    };
    enum class Verdict { Sound, DeadEnd, TooLarge };
    struct Judgement {
        Verdict verdict = Verdict::Sound;
        DeadEnd deadEnd;
        std::string tooLarge;  // why the search did not run
    };

    // Reads the level under `level`, the root of its blueprint; `noteValue` is MoneyValue.
    LevelEconomy(const SceneNode& level, int noteValue);

    Judgement Judge() const;

private:
    using Mask = std::uint32_t;
    // When a node is active: each inactive node above it (itself included) is opened by one of
    // the unlock zones in its entry of `anyOf`, and no zone in `closedBy` (whose own node holds
    // it) is paid.
    struct Requirement {
        bool never = false;
        std::vector<Mask> anyOf;
        Mask closedBy = 0;
    };
    struct Priced {
        const Zone* zone;
        int price;  // in notes
        Requirement at;
    };
    struct Station {
        std::vector<Requirement> parts;  // every one must be active
    };

    static Requirement Never();
    // What it takes for `node` (and a component on it that is `enabled`) to be in play.
    Requirement RequirementOf(const SceneNode* node, bool enabled) const;
    bool Active(const Requirement& requirement, Mask open) const;
    // Reachable, ignoring what closes: a note taken before its zone closed stays taken.
    bool Reached(const Requirement& requirement, Mask open) const;
    bool AllActive(const Station& station, Mask open) const;
    bool MachineRuns(Mask open) const;
    bool HasIncome(Mask open) const;
    // Whether the unlock zone takes money now, with `remaining` notes of its price to pay.
    bool Takes(std::size_t unlock, Mask open, int remaining) const;
    const UnlockZone* UnlockZoneAt(std::size_t unlock) const;
    int Notes(Mask open) const;

    struct Outcome {
        bool found = false;
        int cost = 0;  // in notes
        Mask opens = 0;
        const Zone* finish = nullptr;  // the level zone paid off, when the way is a win
    };
    // The cheapest money (in notes) that reaches income or a win from `open`, with the unlock
    // zones' and level zones' remaining prices given.
    Outcome WayOut(Mask open, const std::vector<int>& unlockLeft, const std::vector<int>& levelLeft,
                   std::uint64_t& work) const;

    // A zone that keeps money short of its price: a level zone or an unlock zone, by index.
    struct Sink {
        bool level;
        std::size_t index;
        int room;  // in notes
    };
    // What the player does with the money once `open` is opened: some of it left in upgrades,
    // some in each sink, the rest still at hand.
    struct Spending {
        Mask open = 0;
        int money = 0;
        std::vector<const Priced*> upgrades;
        int intoUpgrades = 0;
        std::vector<Sink> sinks;
        std::vector<int> amounts;
        int Left() const;
    };
    Spending SpendingAt(Mask open, int money) const;
    // Whether income and a win are out of reach after `spending`; `way` the cheapest way left.
    bool Stuck(const Spending& spending, Outcome& way, std::uint64_t& work) const;
    // Tries every split of `amount` over the sinks from `sink` on; true (the split kept in
    // `spending`) at the first that leaves the player stuck.
    bool FindStuckSplit(Spending& spending, std::size_t sink, int amount, std::uint64_t& work) const;
    // Lowers each amount as far as the player stays stuck: the witness shows what suffices.
    void Minimize(Spending& spending, std::uint64_t& work) const;
    DeadEnd Witness(const Spending& spending, const std::vector<int>& cameFrom,
                    const std::vector<int>& lastZone, std::uint64_t& work) const;

    int _noteValue;
    std::vector<Priced> _unlocks;
    std::vector<Priced> _levelZones;
    std::vector<Priced> _upgradeZones;  // price: every upgrade it sells
    std::vector<Requirement> _notes;
    std::vector<Requirement> _machines;
    std::vector<Station> _itemSources, _packers, _bays;
};
