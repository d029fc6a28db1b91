#pragma once
// The order of one shuffled pass over the levels (every listed level but the first), kept in
// the preferences so that a restart plays the level that was being played and the rest of its
// pass. The preferences hold integers, so a pass is one: its levels by their place in the level
// list, one decimal digit each, then one digit that ties the pass to the "Level" counter, the
// counter's value when the pass began modulo the pass length + 1. The counter moves by one per
// level, so that digit tells how far into the pass the game is, and when the pass is over.
//
//   3122   the pass 3, 1, 2, begun when "Level" % 4 was 2
//
// Passes of up to MaxPassLength levels fit (lists of up to nine levels).

#include <optional>
#include <vector>

class PassOrder {
public:
    static constexpr int MaxPassLength = 8;

    // Whether a pass of `passLength` levels can be kept.
    static bool Fits(int passLength) { return passLength >= 1 && passLength <= MaxPassLength; }

    // A pass of `levels` (places in the level list, 1 up to the pass length, each once) begun
    // when the counter stood at `completed`.
    PassOrder(std::vector<int> levels, int completed);

    // What the preferences hold, or nothing when it is no pass of `passLength` levels (none
    // stored, a damaged value, a level list that has changed since).
    static std::optional<PassOrder> Decode(int stored, int passLength);
    int Encode() const;

    const std::vector<int>& Levels() const { return _levels; }
    // Where in the pass the level to play is once `completed` levels are done; nothing once
    // the pass is over.
    std::optional<int> PositionAt(int completed) const;

private:
    int Cycle() const { return static_cast<int>(_levels.size()) + 1; }

    std::vector<int> _levels;
    // The counter at the pass's start, modulo Cycle().
    int _tie = 0;
};
